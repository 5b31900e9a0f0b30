// The kit's star shop with an entry component of another room: what a room gets from one call
// (the grid, the wiring of every entry to the basket, the sound and the stars, the bar sized to
// the share in view, the open and close buttons), and a layout that lacks the shop's places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/ui/Scrollbar.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/PickItemFromShop.h"
#include "game/kit/StarShop.h"
#include "support/LogCapture.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game::test {
namespace {

// An entry of another room's shop, with the fields every shop entry shares.
class OtherRoomPick : public PickItemFromShop {
  public:
    std::vector<eng::Ref<eng::GameObject>> basketPosition;
    eng::Ref<eng::AudioSource> itemBuySounds;
    // All of these are filled by the shop rather than by the entry, except that watchVideoBase
    // stays empty on an entry that does not depend on a video.
    eng::Ref<eng::GameObject> starClone, parent, positionOfStart, positionOfEnd, watchVideoBase;
    bool isWatchVideoDependent = false;
    int taps = 0;
    // Counting the taps shows that the entry's button reaches the very method handed to addEntry.
    void clickOnItem() override { ++taps; }
};

class StarShopTest : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        openEmptyScene();
        room = eng::GameObject::create("Room");
        room->addComponent<eng::Canvas>();
        hud = eng::GameObject::create("HUD")->addComponent<UiManager>();
        // The icon is set before a shop is made because each entry's positionOfEnd is expected to
        // be this same object, the place its stars fly to.
        hud->starsIcon =
            ui::picture("Stars", room->transform(), {}, std::string("art/hud/star.svg"));
    }
    eng::GameObject* room = nullptr;
    UiManager* hud = nullptr;
};

TEST_F(StarShopTest, EntriesFillTheGridColumnByColumnAndAreWiredToTheShop) {
    StarShop shop("art/rooms/tub/shop/layout.toml", "Tub Shop", room->transform(), *hud);
    std::vector<OtherRoomPick*> picks;
    // Seven entries in two rows fill three columns and start a fourth (2 + 2 + 2 + 1), and only
    // entry 3 depends on a video.
    for (int i = 0; i < 7; ++i)
        picks.push_back(shop.addEntry<OtherRoomPick>("Entry " + std::to_string(i), i == 3,
                                                     &OtherRoomPick::clickOnItem));
    int opened = 0, closed = 0;
    // finish comes after the last entry, as the share of the bar checked below depends on all four
    // columns.
    shop.finish(
        nullptr, [&] { ++opened; }, [&] { ++closed; });

    const eng::Vec3 second = picks[1]->transform().localPosition();
    const eng::Vec3 third = picks[2]->transform().localPosition();
    // Entry 1 sits under entry 0 at the same x, and entry 2 opens the next column to the right.
    EXPECT_EQ(second.x, picks[0]->transform().localPosition().x) << "the second row first";
    EXPECT_LT(second.y, picks[0]->transform().localPosition().y);
    EXPECT_GT(third.x, second.x);
    for (OtherRoomPick* pick : picks) {
        SCOPED_TRACE(pick->gameObject().name());
        ASSERT_EQ(pick->basketPosition.size(), 4u);
        EXPECT_EQ(pick->basketPosition[0]->name(), "Basket Slot");
        EXPECT_TRUE(pick->itemBuySounds);
        EXPECT_FALSE(pick->starClone->activeSelf());
        EXPECT_EQ(pick->parent->name(), "Flying Stars");
        EXPECT_EQ(pick->positionOfStart.get(),
                  &pick->transform().find("Price Tag/Price Star")->gameObject());
        EXPECT_EQ(pick->positionOfEnd.get(), &hud->starsIcon->gameObject());
        // One flag drives three things that must agree: the dependent field, the visible Video Tag
        // and a filled watchVideoBase.
        const bool video = pick == picks[3];
        EXPECT_EQ(pick->isWatchVideoDependent, video);
        EXPECT_EQ(pick->transform().find("Video Tag")->gameObject().activeSelf(), video);
        EXPECT_EQ(pick->watchVideoBase.get() != nullptr, video);
    }
    // Four columns: the grid's width less the share in view.
    const eng::Layout& layout = shop.layout();
    const float window = layout.find("Shelves")->size->x;
    // The margin before the first column counts on both sides, and four columns have three steps
    // between them. With a margin of 100 and a step of 200, the width would be 2 * 100 + 3 * 200 =
    // 800.
    const float width =
        layout.pointValue("entryFirst").x * 2 + layout.pointValue("entryStep").x * 3;
    const eng::Image& track = *shop.objects().image("Scroll Track");
    const float share = shop.objects().image("Scroll Grip")->size.x / track.size.x;
    EXPECT_NEAR(share, window / width, 1e-4f);
    // The picture of the grip and the scrollbar's own size must give the same share, or the grip
    // would not match what is in view.
    EXPECT_NEAR(track.gameObject().getComponent<eng::Scrollbar>()->size(), share, 1e-4f);

    EXPECT_FALSE(shop.root()->activeSelf());
    // The shop starts closed, so its open button is looked up under the room and not under the
    // shop's root, where it would be hidden too.
    eng::test::tap(*engine, room->transform().find("Shop Button")->gameObject());
    EXPECT_TRUE(shop.root()->activeSelf());
    eng::test::tap(*engine, picks[0]->gameObject());
    EXPECT_EQ(picks[0]->taps, 1);
    eng::test::tap(*engine, *shop.objects().object("Close"));
    EXPECT_FALSE(shop.root()->activeSelf());
    // Each callback ran once, and the tap on an entry in between set off neither.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(StarShopTest, ALayoutWithoutTheShopsPlacesSaysSoAndBuildsNothing) {
    eng::test::LogCapture log;
    // The room's own layout file is given here in place of the shop's, so the name Tub Shop finds
    // nothing in it.
    StarShop shop("art/rooms/tub/layout.toml", "Tub Shop", room->transform(), *hud);
    EXPECT_EQ(shop.addEntry<OtherRoomPick>("Entry", false, &OtherRoomPick::clickOnItem), nullptr);
    // finish must also cope with empty callbacks when there is no shop to wire them to.
    shop.finish(nullptr, {}, {});
    EXPECT_EQ(shop.root(), nullptr);
    EXPECT_NE(log.all().find("no object named 'Tub Shop'"), std::string::npos) << log.all();
}

}  // namespace
}  // namespace game::test
