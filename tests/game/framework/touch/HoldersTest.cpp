/*
 * Carries items over hooks, shelves, a tub, a towel stand and a bin, lets them go, and checks
 * where they come to rest. makeHolder builds a holder and registers it with the holders manager;
 * holdOver and letGo then play the finger. While an item is held over a holder that accepts it,
 * the holder's trigger flag is on, and the release hands the item to that holder, which takes it
 * as a child and slides it into place. Tests therefore check parent and rotation at once, but
 * positions only after the slide.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "game/core/GameConstants.h"
#include "game/framework/holders/Dustbin.h"
#include "game/framework/holders/HangHolder.h"
#include "game/framework/holders/Head_Scarf.h"
#include "game/framework/holders/Head_Scarf_Holder.h"
#include "game/framework/holders/PlacementHolder.h"
#include "game/framework/holders/TubHolder.h"
#include "game/framework/touch/Floater.h"
#include "game/framework/touch/Item.h"
#include "game/framework/touch/TouchRoomFixture.h"
#include "game/kit/Paper.h"

namespace game::test {
namespace {

namespace GC = GameConstants;

// Adds holders and a carrying finger to the touch room. The helpers take canvas units, while
// transforms report world units.
class HoldersTest : public TouchRoomFixture {
  protected:
    /// A holder of kind T with a collider, listed in the holders manager.
    template <class T>
    T* makeHolder(const std::string& name, eng::Vec2 canvas, eng::Vec2 size = {200, 200}) {
        eng::GameObject* o = child(name, canvas);
        o->addComponent<eng::BoxCollider2D>()->size = size;
        T* holder = o->addComponent<T>();
        // The link goes both ways: the holder knows its manager, and the manager lists the holder.
        holder->holderManager = holders;
        holders->holders.push_back(holder);
        return holder;
    }
    /// Holds the item over a point (canvas units), so its body touches what is there.
    void holdOver(Touch_Drag& item, eng::Vec2 canvas) {
        eng::test::press(*engine, eng::test::screenPointOf(item.gameObject()));
        // The item is held 150 pixels above the finger.
        eng::test::moveTo(*engine, screenAt({canvas.x, canvas.y - 150.0f}));
        // The last move ends one unit to the right, so an item held over x = -620 is let go at x =
        // -619.
        eng::test::moveTo(*engine, screenAt({canvas.x + 1.0f, canvas.y - 150.0f}));
    }
    void letGo(Touch_Drag& item) {
        eng::test::release(*engine, eng::test::screenPointOf(item.gameObject()));
    }
    // Converts the world position back to canvas units, so results can be compared with the layout
    // numbers whatever the item's parent is.
    eng::Vec3 canvasPoint(const eng::GameObject& o) {
        return o.transform().position() * eng::Camera::kCanvasUnitsPerWorldUnit;
    }
};

TEST_F(HoldersTest, AHookHangsAMirroredItemUnmirroredAtItsHeight) {
    auto* hook = makeHolder<HangHolder>("Coat Hook", {-600, 200});
    hook->position = child("Hang Point", {-600, 150});
    auto* hat = makeItem<Item>("Hat", {0, 0});
    // Mirrors the hat while it is loose. The hook must undo this and leave a scale of 1, yet keep
    // the -15 degree default rotation.
    hat->defaultScale = -1.0f;
    hat->defaultRotation = -15.0f;
    holdOver(*hat, {-620, 200});
    EXPECT_TRUE(hook->isTriggerd);
    letGo(*hat);
    EXPECT_FALSE(hook->isTriggerd);
    EXPECT_EQ(hat->transform().parent(), &hook->position->transform());
    EXPECT_FLOAT_EQ(hat->transform().rotationZ(), -15.0f);
    seconds(0.35f);
    EXPECT_NEAR(canvasPoint(hat->gameObject()).y, 150.0f, 1e-2f);
    // Only the height comes from the hang point. The x stays where the hat was let go, -619, and
    // is not pulled to the hook's -600.
    EXPECT_NEAR(canvasPoint(hat->gameObject()).x, -619.0f, 1e-1f);
    EXPECT_EQ(hat->transform().localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_TRUE(hat->audioSource->isPlaying() && hat->audioSource->clip == drop);
}

TEST_F(HoldersTest, AHookTakesOnlyHangingItems) {
    auto* hook = makeHolder<HangHolder>("Coat Hook", {-600, 200});
    hook->position = child("Hang Point", {-600, 150});
    // A plain Touch_Drag in place of an Item: the same carry over the same hook must neither set
    // the trigger nor change the parent to the hang point.
    auto* cup = makeItem<Touch_Drag>("Cup", {0, 0});
    holdOver(*cup, {-600, 200});
    EXPECT_FALSE(hook->isTriggerd);
    letGo(*cup);
    EXPECT_NE(cup->transform().parent(), &hook->position->transform());
}

TEST_F(HoldersTest, AShelfLevelIsChosenByTheReleaseHeight) {
    auto* shelf = makeHolder<PlacementHolder>("Bookcase", {400, 0}, {240, 500});
    for (auto [name, y] : {std::pair{"Level 0", 100.0f}, {"Level 1", -90.0f}, {"Level 2", -270.0f}})
        shelf->positions.push_back(child(name, {400, y}));
    struct Case {
        float releaseY;
        int level;
    };
    // The levels stand at 100, -90 and -270, and an item goes to the highest one at or below its
    // release height. So 100 still counts as level 0, 99 falls to level 1, and -400, under them
    // all, ends on the lowest.
    for (Case c :
         {Case{180, 0}, Case{100, 0}, Case{99, 1}, Case{-90, 1}, Case{-200, 2}, Case{-400, 2}}) {
        SCOPED_TRACE(c.releaseY);
        auto* book = makeItem<Touch_Drag>("Book", {0, 0});
        book->placementRotation = 5.0f;
        book->defaultScale = -1.0f;
        // Sets the world position directly, at 75 canvas units to a world unit, and the next call
        // places the book without any finger or physics.
        book->transform().setPosition({430.0f / 75.0f, worldY(c.releaseY), 0.0f});
        shelf->placeItemOnHolder(book->gameObject());
        eng::GameObject& level = *shelf->positions[c.level];
        EXPECT_EQ(book->transform().parent(), &level.transform());
        EXPECT_FLOAT_EQ(book->transform().rotationZ(), 5.0f);
        frames(1);
        // The scale is set at once and the drop sound comes before the slide ends.
        EXPECT_EQ(book->transform().localScale(), (eng::Vec3{-1, 1, 1}));
        EXPECT_TRUE(book->audioSource->isPlaying());
        seconds(0.35f);
        EXPECT_NEAR(canvasPoint(book->gameObject()).y, canvasPoint(level).y, 1e-2f);
        // The book keeps its own x of 430 although the level is centred on 400; only y is taken
        // from the level.
        EXPECT_NEAR(canvasPoint(book->gameObject()).x, 430.0f, 1e-2f);
        eng::GameObject::destroy(&book->gameObject());
        frames(1);
    }
}

TEST_F(HoldersTest, AClosedRackTakesNothing) {
    auto* rack = makeHolder<PlacementHolder>("Rack", {400, 0}, {240, 500});
    for (float y : {100.0f, -90.0f, -270.0f}) rack->positions.push_back(child("Level", {400, y}));
    rack->isOpened = false;
    auto* cup = makeItem<Touch_Drag>("Cup", {0, 0});
    holdOver(*cup, {400, 0});
    EXPECT_FALSE(rack->isTriggerd);
    // The rack opens while the cup is already inside its collider and the finger is still. The
    // trigger must come on anyway, so noticing only the moment of entry would not be enough.
    rack->isOpened = true;
    frames(2);
    EXPECT_TRUE(rack->isTriggerd);
    letGo(*cup);
    // The cup is let go at height 0, which is under 100 and above -90, so it belongs on level 1.
    EXPECT_EQ(cup->transform().parent(), &rack->positions[1]->transform());
}

TEST_F(HoldersTest, AFloaterInTheTubBobsAroundWhereItWasLetGo) {
    auto* tub = makeHolder<TubHolder>("Tub", {-300, -200}, {400, 200});
    for (int i = 0; i < 3; ++i) tub->positions.push_back(child("Water", {-300, -260}));
    auto* boat = makeItem<Floater>("Boat", {0, 0});
    boat->amplitude = 12.0f;
    holdOver(*boat, {-250, -180});
    letGo(*boat);
    ASSERT_TRUE(boat->isOnWater);
    // The point the boat bobs around, saved on release. The heights below are measured from it in
    // the boat's local units.
    eng::Vec3 letGoAt = boat->posOffset;
    // Both start far out of reach, so the first frame replaces them. The loop has to last long
    // enough to pass a crest and a trough.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        eng::Vec3 p = boat->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, letGoAt.x);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(high, letGoAt.y + 12.0f, 0.5f);
    EXPECT_NEAR(low, letGoAt.y - 12.0f, 0.5f);
    // Picked up again, it stops bobbing.
    eng::test::press(*engine, eng::test::screenPointOf(boat->gameObject()));
    EXPECT_FALSE(boat->isOnWater);
}

TEST_F(HoldersTest, CandiesDriftByTheAddedWaveInsteadOfBobbing) {
    auto* candy = makeItem<Floater>("Candy", {0, 0});
    candy->isCandies = true;
    // Set by hand, so the candy floats where it was made, with no tub involved.
    candy->isOnWater = true;
    candy->amplitude = 2.0f;
    frames(30);  // half a wave up: each frame adds to where it was
    // Plain bobbing could not rise above the amplitude of 2. Passing 20 shows that the wave is
    // added to the current height on each frame.
    EXPECT_GT(candy->transform().localPosition().y, 2.0f * 10.0f);
}

TEST_F(HoldersTest, TheTowelStandFoldsTheScarfOverItsBar) {
    auto* stand = makeHolder<Head_Scarf_Holder>("Towel Stand", {700, 0});
    stand->towelPos = child("Towel Place", {700, -180});
    auto* scarf = makeItem<Head_Scarf>("Scarf", {0, 0});
    scarf->inHand = eng::Sprite::load("art/touchdemo/scarf_in_hand.svg");
    scarf->onStand = eng::Sprite::load("art/touchdemo/scarf_on_stand.svg");
    scarf->onFloor = eng::Sprite::load("art/touchdemo/scarf_on_floor.svg");
    auto* image = scarf->getComponent<eng::Image>();
    holdOver(*scarf, {700, 0});
    EXPECT_EQ(image->sprite, scarf->inHand);
    EXPECT_TRUE(stand->isTriggerd);
    letGo(*scarf);
    EXPECT_EQ(image->sprite, scarf->onStand);
    // The scarf becomes a child of the stand itself, while its resting height comes from towelPos.
    EXPECT_EQ(scarf->transform().parent(), &stand->transform());
    seconds(0.35f);
    EXPECT_NEAR(canvasPoint(scarf->gameObject()).y, -180.0f, 1e-2f);
    // Let go anywhere else, it lies on the floor.
    holdOver(*scarf, {0, 200});
    letGo(*scarf);
    EXPECT_EQ(image->sprite, scarf->onFloor);
}

TEST_F(HoldersTest, TheBinSwallowsAPaperAndClosesAsItIsGone) {
    auto* bin = makeHolder<Dustbin>("Dustbin", {800, 0});
    // The order matters: the first point is the opening, which the paper is attached to on
    // release, and the second lies inside the bin.
    bin->position = {child("Opening", {800, -40}), child("Inside", {800, -120})};
    auto* lid = bin->gameObject().addComponent<eng::Animator>();
    // One motionless clip serves both states, because the test reads the lid's integer parameter
    // and not its picture.
    auto still = eng::ClipBuilder("lid", 1.0f).build();
    lid->addState("closed", still).addState("open", still).setDefaultState("closed");
    lid->addParameter(std::string(GC::dustbinState), GC::dustbinClose);
    bin->animator = lid;
    auto lidState = [&] { return lid->getInteger(std::string(GC::dustbinState)); };
    auto* paper = makeItem<Paper>("Paper", {0, 0});
    // This reference turns false once the object is destroyed, so it can still be asked after the
    // paper is gone, when the plain pointer may no longer be used.
    eng::Ref<eng::GameObject> paperObject = &paper->gameObject();

    holdOver(*paper, {800, 0});
    EXPECT_EQ(lidState(), GC::dustbinOpen);
    letGo(*paper);
    EXPECT_EQ(paper->transform().parent(), &bin->position[0]->transform());
    // Just short of the end: the paper still exists and the lid is open. Two more frames must both
    // remove the paper and shut the lid.
    seconds(0.78f);
    EXPECT_TRUE(paperObject);
    EXPECT_EQ(lidState(), GC::dustbinOpen);
    // Taps on the paper going in do nothing.
    eng::test::press(*engine, eng::test::screenPointOf(*paperObject));
    frames(2);
    EXPECT_FALSE(paperObject);
    EXPECT_EQ(lidState(), GC::dustbinClose);
}

}  // namespace
}  // namespace game::test
