// Star payments as rooms make them: stars added at once, five flying into the counter, the
// counter ticking to the exact balance, one payment per visit.
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/services/AdsManager.h"
#include "support/GrownUp.h"
#include "support/Pointer.h"
#include "tests/game/framework/HudFixture.h"

namespace game {
namespace {

using UiManagerStarsTest = HudFixture;

// The stored balance, which changes at once. The counter's text lags behind it while the stars
// fly.
int stars(eng::MemoryStore& store) {
    return store.getInt(std::string(C::starsValuePreference));
}

// The first payment takes the balance from 20 to 30 and sends five stars. The second must add
// neither balance nor stars.
TEST_F(UiManagerStarsTest, OnePaymentPerVisitWithFiveStarsIntoTheCounter) {
    store.setInt(std::string(C::starsValuePreference), 20);
    openRoom();
    hud->operationCompletedGiveStars(10, false);
    EXPECT_EQ(stars(store), 30) << "paid at once, before the show";
    EXPECT_EQ(hud->stars->transform().childCount(), 5);
    EXPECT_EQ(hud->stars->transform().child(0)->gameObject().name(), "Star 1");
    hud->operationCompletedGiveStars(10, false);
    EXPECT_EQ(stars(store), 30) << "a second completion in the same visit pays nothing";
    EXPECT_EQ(hud->stars->transform().childCount(), 5);

    // The show adds up to 3.6 s, which leaves 0.4 s for the counter to go 20, 25, 30.
    seconds(4.0f);  // gather 1 s, wait 1 s, fly 1 s, icon 0.6 s, counter
    EXPECT_EQ(hud->starsCounter, 5);
    EXPECT_EQ(hud->stars->transform().childCount(), 0) << "each star goes once it has landed";
    EXPECT_EQ(hud->starsText[0]->text, "30");
    EXPECT_TRUE(hud->doneButton->activeSelf()) << "first play: the done button leads on";
}

TEST_F(UiManagerStarsTest, TheCounterStepsByFiveUpQuicklyAndDownSlowlyToTheExactBalance) {
    store.setInt(std::string(C::starsValuePreference), 103);
    openRoom();
    // The counter starts from the text on show, not from an old balance, so writing the text by
    // hand sets where it begins.
    hud->starsText[0]->text = "100";
    hud->playStarsCounter();
    EXPECT_EQ(hud->starsText[0]->text, "100");
    seconds(0.05f);
    // A full step would give 105, past the balance, so the counter stops at 103.
    EXPECT_EQ(hud->starsText[0]->text, "103");

    store.setInt(std::string(C::starsValuePreference), 100);
    hud->starsText[0]->text = "120";
    hud->playStarsCounter();
    std::vector<std::string> shown{hud->starsText[0]->text};
    // Going down takes 0.1 s a step, so four steps of five lead from 120 to exactly 100.
    for (int i = 0; i < 4; ++i) {
        seconds(0.1f);
        shown.push_back(hud->starsText[0]->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"120", "115", "110", "105", "100"}));
}

// Video stars must not use up the visit's one activity payment: 20 + 20 from the videos and 10
// from the activity make 50, while only the activity is counted in activityPayments.
TEST_F(UiManagerStarsTest, TwoVideosBeforeTheActivityStillLeaveItsStars) {
    store.setInt(std::string(C::starsValuePreference), 0);
    openRoom();
    for (int video = 0; video < 2; ++video) {
        hud->closeAddCoinsWatchVideoDialogue(20);
        // Long enough for the five stars to land, so the flag is checked after the show is over
        // and not halfway through.
        seconds(5.0f);
        EXPECT_FALSE(hud->isStarsGiven) << "after video " << video;
    }
    hud->operationCompletedGiveStars(10, false);
    EXPECT_EQ(stars(store), 50);
    EXPECT_EQ(hud->activityPayments, 1);
}

// The activity pays 10 and the video 20, which makes 30. The second activity call adds nothing, so
// the video has not reopened the visit's payment.
TEST_F(UiManagerStarsTest, AVideoPaysAfterAnOrdinaryPaymentButOnlyOnce) {
    store.setInt(std::string(C::starsValuePreference), 0);
    openRoom();
    hud->operationCompletedGiveStars(10, false);
    seconds(4.0f);
    hud->closeAddCoinsWatchVideoDialogue(20);
    seconds(1.0f);
    EXPECT_EQ(stars(store), 30) << "the video stars are paid";
    seconds(4.0f);
    EXPECT_TRUE(hud->isStarsGiven) << "the counter passed five in the first payment";
    hud->operationCompletedGiveStars(10, false);
    EXPECT_EQ(stars(store), 30);
    EXPECT_EQ(hud->activityPayments, 1);
}

TEST_F(UiManagerStarsTest, AVideoBeforeOrDuringTheActivityTakesNoStepAway) {
    struct Case {
        const char* name;
        float videoToActivity;  // seconds from the video's payment to the activity's
    };
    // At 5 s the video's stars have landed; at 1.5 s they are still in their show, so the two
    // payments overlap.
    for (Case c : {Case{"video long before", 5.0f}, Case{"video stars still flying", 1.5f}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh engine and an empty store. The store is replaced between the two
        // calls, when no engine is using it, and the pair keeps in balance with the SetUp and
        // TearDown that the test framework runs itself.
        TearDown();
        store = eng::MemoryStore();
        SetUp();
        store.setInt(std::string(C::starsValuePreference), 0);
        openRoom();
        // Noted before any star lands, because landing stars animate the icon and two overlapping
        // shows could leave it at the wrong size.
        const eng::Vec3 rest = hud->starsIcon->transform().localScale();
        // The first play's hints: the sliding hand, the trail on the tub icon.
        hud->DoOnturotial(hud->tubIcon->transform(), hud->kitchenIcon->transform());
        hud->activeTrailOnPosition(hud->tubIcon->transform(), 1.0f);

        hud->closeAddCoinsWatchVideoDialogue(20);
        seconds(c.videoToActivity);
        EXPECT_TRUE(hud->isTutorialOn) << "the video's stars leave the hand pointing";
        EXPECT_TRUE(hud->starTrailTutorial->activeSelf());
        EXPECT_FALSE(hud->doneButton->activeSelf());

        hud->operationCompletedGiveStars(10, false);
        EXPECT_EQ(stars(store), 30) << "the activity pays its own stars";
        seconds(5.0f);
        EXPECT_TRUE(hud->doneButton->activeSelf()) << "its fifth star shows the done button";
        EXPECT_EQ(hud->stars->transform().childCount(), 0);
        EXPECT_EQ(hud->starsIcon->transform().localScale(), rest) << "the icon is back to its size";
    }
}

TEST_F(UiManagerStarsTest, TheMoreStarsDialogSaysSoAndClosesWhenNoVideoIsReady) {
    eng::Platform::get().resetForTests();
    openRoom();
    hud->showMoreStarsWatchVideo();
    // The grown-ups gate stands before the dialog and has to be answered before the video button
    // can be looked for.
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    seconds(0.7f);
    eng::GameObject* play = nullptr;
    hud->moreStarsWatchVideo->visit([&play](eng::GameObject& o) {
        if (o.name() == "More Stars Video") play = &o;
        return !play;
    });
    ASSERT_NE(play, nullptr);
    // The tap must show the message at once, while the dialog is given 0.7 s to close.
    eng::test::tap(*engine, *play);
    ASSERT_FALSE(eng::Platform::get().toastsShown().empty());
    EXPECT_EQ(eng::Platform::get().toastsShown().back(), AdsManager::kNoVideo);
    seconds(0.7f);
    EXPECT_FALSE(hud->moreStarsWatchVideo->activeInHierarchy());
    eng::Platform::get().resetForTests();
}

}  // namespace
}  // namespace game
