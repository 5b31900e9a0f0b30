// The hand that comes back to a child who stops feeding: food on a plate while the face is
// clean, a tissue once it is dirty, nothing once the kitchen has paid.
#include <gtest/gtest.h>

#include "game/kit/StuckHint.h"
#include "game/rooms/kitchen/DirtOnFace.h"
#include "tests/game/rooms/kitchen/KitchenFixture.h"

namespace game::test {
namespace kitchen_stuck_hint_test {

class KitchenStuckHintTest : public KitchenFixture {
  protected:
    /// A returning child's kitchen with three pieces of one fruit on the first plate.
    void openReturning() {
        markFirstVisitDone();
        stock(EATINGTHINGS::ITEM1, 3);
        openKitchen();
    }
    StuckHint& hint() { return *kitchen().getComponent<StuckHint>(); }
    void expectHintAt(const char* step, const eng::GameObject& place) {
        ASSERT_TRUE(hint().showing()) << step;
        EXPECT_EQ(hint().shownStep(), step);
        ASSERT_TRUE(hud().hand->activeInHierarchy()) << step;
        eng::Vec3 hand = hud().hand->transform().position();
        eng::Vec3 want = place.transform().position();
        EXPECT_NEAR(hand.x, want.x, 1e-3f) << step;
        EXPECT_NEAR(hand.y, want.y, 1e-3f) << step;
        EXPECT_TRUE(hint().sound->isPlaying()) << step;
    }
    void expectNoHint(const char* why) {
        EXPECT_FALSE(hint().showing()) << why;
        EXPECT_FALSE(hud().hand->activeSelf()) << why;
    }
};

TEST_F(KitchenStuckHintTest, FoodFirstThenTheTissueOnceTheFaceIsDirty) {
    openReturning();
    seconds(7.0f);
    expectNoHint("too soon");
    seconds(1.5f);
    expectHintAt("food", itemOnPlate(0));

    feed(itemOnPlate(0));
    expectNoHint("the food was taken");
    seconds(3.5f);  // the eating ends and leaves the face dirty
    ASSERT_GT(kitchen().dirtOnFace->fadeValue, 0.0f);
    seconds(4.0f);
    expectNoHint("eight seconds have not passed since the feeding");
    seconds(1.0f);
    expectHintAt("tissue", *kitchen().tissueBox);

    // Wiped clean: the plate's next piece is shown again.
    wipe(3);
    ASSERT_LE(kitchen().dirtOnFace->fadeValue, 0.0f);
    seconds(7.0f);
    expectNoHint("too soon after the wipe");
    seconds(1.5f);
    expectHintAt("food", itemOnPlate(0));
}

TEST_F(KitchenStuckHintTest, WithEveryPlateEmptyThePorridgeIsShown) {
    markFirstVisitDone();
    openKitchen();
    seconds(8.5f);
    expectHintAt("porridge", *kitchen().spoon);
}

TEST_F(KitchenStuckHintTest, ATouchEndsItAndTheShopOrADialogKeepItAway) {
    openReturning();
    seconds(8.5f);
    ASSERT_TRUE(hint().showing());
    eng::test::press(*engine, at(kAway));
    expectNoHint("touched");
    eng::test::release(*engine, at(kAway));

    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the shop", [this] { kitchen().kitchenShop->setActive(true); }},
        {"the more-stars dialog", [this] { hud().showDialogue(hud().moreStarsWatchVideo.get()); }},
    };
    for (const Case& c : cases) {
        restart();
        openReturning();
        c.open();
        seconds(12.0f);
        EXPECT_FALSE(hint().showing()) << c.what;
    }
}

TEST_F(KitchenStuckHintTest, TheFirstVisitsLessonHandIsLeftAlone) {
    // A new player: the feeding bottle's lesson hand runs.
    stock(EATINGTHINGS::ITEM1, 3);
    openKitchen();
    ASSERT_TRUE(hud().isTutorialOn);
    seconds(12.0f);
    EXPECT_FALSE(hint().showing());
    EXPECT_TRUE(hud().isTutorialOn);
}

TEST_F(KitchenStuckHintTest, NoHintOnceTheKitchenHasPaid) {
    setMeter(1.0f);
    openReturning();
    kitchen().giveStarsIfAvaialable();
    ASSERT_EQ(hud().activityPayments, 1);
    seconds(12.0f);
    expectNoHint("paid");
}

}  // namespace kitchen_stuck_hint_test
}  // namespace game::test
