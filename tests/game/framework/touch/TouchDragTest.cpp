/*
 * Checks the life of a dragged item: the press that lifts it, the move that follows the finger,
 * and the release that settles it. A press puts the item under the drag layer and gives it a
 * physics body, through which the play area can notice it; the release takes the body away and
 * picks a layer and rest height from the item's height and the play area's flag. Some tests go
 * through the pointer, while others set position and flag by hand and call placeItemOnPosition
 * directly, to hit exact heights.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/framework/touch/M_Touch_Drag.h"
#include "game/framework/touch/TouchRoomFixture.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game::test {
namespace {

using eng::test::moveTo;
using eng::test::press;
using eng::test::release;

class TouchDragTest : public TouchRoomFixture {
  protected:
    // Both halves are needed, because the pick-up sound plays through the same audio source.
    bool dropSoundPlays(Touch_Drag& item) {
        return item.audioSource->isPlaying() && item.audioSource->clip == drop;
    }
};

TEST_F(TouchDragTest, ALetGoItemRestsByItsHeightAndThePlayArea) {
    struct Case {
        const char* what;
        float releaseY;  // canvas units
        bool insidePlayArea;
        int parent;   // the item layer it ends under
        float restY;  // canvas y after the settle
        bool dropSound;
    };
    // The rest heights are 200, 0 and -300. From above 200 an item drops to the table top, and
    // between 0 and 200 it stays where it is, without a sound. Exactly 0 is the odd one: the item
    // goes under the bench layer but settles at -300. Outside the play area the height doesn't
    // count and it goes to the floor.
    const Case cases[] = {
        {"above the table top", 320, true, 0, kTop, true},
        {"exactly on the table top", kTop, true, 0, kTop, false},
        {"between the bench and the table", 90, true, 1, 90, false},
        {"exactly on the bench", kMiddle, true, 1, kFloor, true},
        {"between the floor and the bench", -150, true, 2, kFloor, true},
        {"exactly on the floor", kFloor, true, 2, kFloor, true},
        {"below the floor", -400, true, 2, kFloor, true},
        {"high but outside the play area", 320, false, 2, kFloor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* item = makeItem<Touch_Drag>("Cup", {0, 0});
        item->placementRotation = 12.0f;
        item->defaultScale = -1.0f;
        item->transform().setPosition({1.0f, worldY(c.releaseY), 0.0f});
        // Stands in for the physics contact. Placing the item must clear the flag again, as
        // checked below, or the next release would inherit it.
        boundary->isTriggerd = c.insidePlayArea;
        item->placeItemOnPosition();
        EXPECT_EQ(item->transform().parent(), &layer(c.parent));
        EXPECT_FLOAT_EQ(item->transform().rotationZ(), 12.0f);
        EXPECT_EQ(item->transform().localScale(), (eng::Vec3{-1, 1, 1}));
        EXPECT_FALSE(boundary->isTriggerd);
        seconds(0.3f);
        frames(1);
        EXPECT_NEAR(item->transform().position().y, worldY(c.restY), 1e-4f);
        EXPECT_NEAR(item->transform().position().x, 1.0f, 1e-4f);
        EXPECT_EQ(dropSoundPlays(*item), c.dropSound);
        eng::GameObject::destroy(&item->gameObject());
        frames(1);
    }
}

TEST_F(TouchDragTest, APickedItemJumpsUpThenFollowsTheFingerAboveTheTouch) {
    auto* item = makeItem<Touch_Drag>("Teddy", {100, 50});
    item->defaultRotation = 20.0f;
    press(*engine, screenAt({100, 50}));
    EXPECT_EQ(item->transform().parent(), &layer(2));
    // The held item must be the last child of the drag layer, after whatever else is there.
    EXPECT_EQ(layer(2).child(layer(2).childCount() - 1), &item->transform());
    // It started at 50, so the press alone has raised it by 100 before the finger moves.
    EXPECT_FLOAT_EQ(item->transform().localPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(item->transform().rotationZ(), 20.0f);
    EXPECT_TRUE(item->isPointerDown);
    EXPECT_TRUE(item->getComponent<eng::Rigidbody2D>());
    EXPECT_TRUE(item->audioSource->isPlaying() && item->audioSource->clip == pickUp);

    eng::Vec2 finger = screenAt({300, -100});
    moveTo(*engine, finger);
    EXPECT_TRUE(item->isMoving);
    eng::Vec3 at = item->transform().position();
    EXPECT_NEAR(at.x, 300.0f / 75.0f, 1e-4f);
    // The finger is at screen y 440, so the item belongs at (440 + 150 - 540) / 75, about 0.67
    // world units.
    EXPECT_NEAR(at.y, (finger.y + 150.0f - 540.0f) / 75.0f, 1e-4f);

    // The finger leaves the room upwards and downwards: the item stays within its band.
    moveTo(*engine, {finger.x, 1079.0f});
    // Unlimited, the height would be (1079 + 150 - 540) / 75, about 9.2, so 6 is the upper limit
    // at work. With the finger at 0 it would be -5.2, and the lower limit gives -2.5.
    EXPECT_FLOAT_EQ(item->transform().position().y, 6.0f);
    moveTo(*engine, {finger.x, 0.0f});
    EXPECT_FLOAT_EQ(item->transform().position().y, -2.5f);
}

TEST_F(TouchDragTest, TheHeldCopyIsHeldCloserAndLowerDown) {
    auto* item = makeItem<M_Touch_Drag>("Soap", {0, 0});
    press(*engine, screenAt({0, 0}));
    EXPECT_EQ(item->transform().parent(), &layer(2));
    EXPECT_FLOAT_EQ(item->transform().localPosition().y, 0.0f);  // no jump
    moveTo(*engine, {960.0f, 0.0f});
    // This kind stops at -2.0 where Touch_Drag stops at -2.5.
    EXPECT_FLOAT_EQ(item->transform().position().y, -2.0f);
    moveTo(*engine, {960.0f, 600.0f});
    // The offset above the finger is 100 here and not 150, which gives 160 / 75, about 2.13.
    EXPECT_NEAR(item->transform().position().y, (600.0f + 100.0f - 540.0f) / 75.0f, 1e-4f);
}

TEST_F(TouchDragTest, ThePlayAreaFeelsTheHeldItemThroughPhysics) {
    // Let go inside the area above the table: it settles on the table. Outside: on the floor.
    for (bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        auto* item = makeItem<Touch_Drag>("Ball", {0, 0});
        // The play area reaches 800 to each side. At 900 the 100-wide ball has its left edge at
        // 850, so it doesn't touch the area at all.
        float x = inside ? 200.0f : 900.0f;
        // The item is held 150 pixels above the finger.
        eng::test::drag(*engine, screenAt({0, 0}), screenAt({x, 300.0f - 150.0f}));
        seconds(0.4f);
        EXPECT_NEAR(item->transform().position().y, worldY(inside ? kTop : kFloor), 1e-3f);
        EXPECT_NEAR(item->transform().position().x, x / 75.0f, 1e-3f);
        EXPECT_FALSE(item->getComponent<eng::Rigidbody2D>());
        EXPECT_FALSE(item->isPointerDown);
        eng::GameObject::destroy(&item->gameObject());
        frames(1);
    }
}

TEST_F(TouchDragTest, ANonDraggableItemStaysPutButLosesItsBodiesOnRelease) {
    auto* item = makeItem<Touch_Drag>("Lamp", {0, 0});
    // The shade hangs under the lamp and the bulb under the shade, so adding and removing bodies
    // must reach grandchildren as well as direct children.
    eng::GameObject* shade = child("Shade", {0, 40}, &item->gameObject());
    shade->addComponent<eng::BoxCollider2D>();
    eng::GameObject* bulb = child("Bulb", {0, 10}, shade);
    bulb->addComponent<eng::BoxCollider2D>();
    press(*engine, screenAt({0, 0}));
    for (eng::GameObject* o : {&item->gameObject(), shade, bulb})
        EXPECT_TRUE(o->getComponent<eng::Rigidbody2D>()) << o->name();
    // The room switches the item off while it is held.
    item->isDragable = false;
    // Read after the press, so the lift is already included and only a movement caused by the
    // release would show.
    eng::Vec3 before = item->transform().position();
    release(*engine, screenAt({0, 0}));
    seconds(0.5f);
    for (eng::GameObject* o : {&item->gameObject(), shade, bulb})
        EXPECT_FALSE(o->getComponent<eng::Rigidbody2D>()) << o->name();
    EXPECT_FALSE(item->isPointerDown);
    EXPECT_EQ(item->transform().position(), before);
    // It stays under the drag layer where the press put it, since a release with dragging off
    // doesn't settle it.
    EXPECT_EQ(item->transform().parent(), &layer(2));
}

TEST_F(TouchDragTest, APickUpDuringTheSettleTakesTheItemOutOfIt) {
    auto* item = makeItem<Touch_Drag>("Book", {0, 0});
    item->transform().setPosition({0.0f, worldY(-150.0f), 0.0f});
    boundary->isTriggerd = true;
    item->placeItemOnPosition();
    // Five frames leave the slide from -150 to the floor at -300 still under way when the finger
    // takes the item.
    frames(5);
    press(*engine, eng::test::screenPointOf(item->gameObject()));
    float held = item->transform().position().y;
    // Longer than a settle takes, so a slide that was still running would have pulled the item
    // away from the held height.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(item->transform().position().y, held);
}

}  // namespace
}  // namespace game::test
