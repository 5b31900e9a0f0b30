// Claiming the gift: the day's stars are paid once and fly into the counter, whatever happens
// between the tap and the end of the show; a day has one go, so a gift left unclaimed is gone.
#include "engine/tween/Tween.h"
#include "tests/game/frontend/daily/DailyRewardFixture.h"

namespace game {
namespace {

using DailyRewardClaimTest = DailyRewardFixture;

TEST_F(DailyRewardClaimTest, ClaimingTwicePaysOnceAndTheStarsFlyIntoTheCounter) {
    store.setInt(std::string(C::starsValuePreference), 20);
    now = kStart + 3 * 24 * kHour;
    store.setInt(std::string(C::dailyRewardFirstDaySave), 1);
    store.setString(std::string(C::dailyRewardSAveMilliSecondPref), std::to_string(kStart));
    visit();
    ASSERT_EQ(daily->currentDay, 3);
    openTodaysEgg();
    seconds(2.1f);
    const int pay = daily->numberOfStarsToAdd[3];
    const eng::Vec3 counterScale = hud->starsIcon->transform().localScale();

    tap(claimButton(3));
    EXPECT_EQ(stars(), 20 + pay) << "paid at once, before anything is shown";
    EXPECT_FALSE(claimButton(3).activeInHierarchy());
    daily->claimReward();
    tap(gift(3));
    EXPECT_EQ(stars(), 20 + pay) << "a second claim pays nothing";

    seconds(1.2f);  // every star is on its way, 0.1 s apart, 0.5 s each
    const eng::Vec3 counterAt = hud->starsIcon->transform().position();
    eng::Transform& g = gift(3).transform();
    for (int i = 0; i < g.childCount() - 1; ++i) {
        EXPECT_NEAR(g.child(i)->position().x, counterAt.x, 1e-3f) << "star " << i;
        EXPECT_NEAR(g.child(i)->position().y, counterAt.y, 1e-3f) << "star " << i;
    }
    seconds(1.0f);
    EXPECT_EQ(hud->starsText[0]->text, std::to_string(20 + pay)) << "the counter caught up";
    EXPECT_EQ(hud->starsIcon->transform().localScale(), counterScale) << "back to its size";
    seconds(1.0f);
    EXPECT_FALSE(daily->dailyReward->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(daily->rays->transform().parent()->gameObject().activeInHierarchy())
        << "the gift dialog has closed";
    EXPECT_EQ(stars(), 20 + pay);
}

TEST_F(DailyRewardClaimTest, AnEggOpenedButNotClaimedIsNotPaidOnALaterVisit) {
    for (bool eggOpened : {false, true}) {
        SCOPED_TRACE(eggOpened ? "left after opening the egg" : "left after opening the dialog");
        store.deleteAll();
        allTutorialsDone();
        now = kStart;
        visit();
        if (eggOpened)
            openTodaysEgg();
        else
            openTodaysDialog();
        seconds(1.0f);  // the child leaves before claiming
        hoursLater(3);
        visit();
        EXPECT_FALSE(iconShown()) << "the day's one go was taken";
        daily->openDailyRewardDailogue();
        for (int i = 0; i <= kCrackFrames; ++i) daily->clickOnEgg();
        seconds(2.1f);
        daily->claimReward();
        EXPECT_EQ(stars(), 0) << "even a forced second round pays nothing";
        hoursLater(24);
        visit();
        EXPECT_TRUE(iconShown()) << "the next day has its own egg";
    }
}

TEST_F(DailyRewardClaimTest, ARoomLeftDuringTheStarFlightHasPaidAndOffersNothingMore) {
    visit();
    openTodaysEgg();
    seconds(2.1f);
    tap(claimButton(0));
    frames(3);  // the game is stopped or the room left while the stars fly
    const int paid = stars();
    EXPECT_EQ(paid, daily->numberOfStarsToAdd[0]);
    visit();
    EXPECT_FALSE(iconShown());
    daily->openDailyRewardDailogue();
    for (int i = 0; i <= kCrackFrames; ++i) daily->clickOnEgg();
    daily->claimReward();
    EXPECT_EQ(stars(), paid) << "even a forced second round pays nothing";
}

TEST_F(DailyRewardClaimTest, NothingIsPaidBeforeTheGiftIsOut) {
    visit();
    tap(icon());
    seconds(0.7f);
    tap(egg(0));
    daily->claimReward();
    EXPECT_EQ(stars(), 0);
}

}  // namespace
}  // namespace game
