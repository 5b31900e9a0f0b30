// The shower and towel passes: the water, the meter steps, the video head, the rail and drying.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/services/AdsManager.h"
#include "game/services/networks/RewardedVideoCard.h"
#include "support/GrownUp.h"
#include "tests/game/rooms/tub/TubFixture.h"

namespace game::test {
namespace {

using ShowerTest = TubFixture;
using TowelTest = TubFixture;

// The meter starts half full, so a final zero can only come from the pick-up emptying it, and two
// seconds of running water would show up as a raise if bare water counted.
TEST_F(ShowerTest, BeforeAnySoapTheWaterOnlyPlays) {
    markLessonsDone();
    store.setFloat(std::string(GC::tubValuePreference), 0.5f);
    openTub();

    press(lessonShower().gameObject());
    EXPECT_TRUE(lessonShower().ps->isEmitting());
    seconds(2.0f);
    EXPECT_FLOAT_EQ(meter(), 0.0f);  // emptied by the pick-up and never raised
    EXPECT_FALSE(unicorn().isWaterLayerOn);
    release();
    EXPECT_FALSE(lessonShower().ps->isEmitting());
}

TEST_F(ShowerTest, TheLessonShowerStopsRaisingAtEightTenths) {
    struct Case {
        float stored;
        float after;
    };
    // 0.12 a half second while the meter is at most 0.8.
    for (Case c : {Case{0.5f, 0.86f}, Case{0.85f, 0.85f}}) {
        restart();
        markLessonsDone();
        store.setFloat(std::string(GC::tubValuePreference), c.stored);
        openTub();
        // Lathered, and the meter already emptied and refilled in this visit.
        latherSpots();
        tub().isSoapApplied = true;
        // Without this flag the pick-up would empty the meter, as it does in the test above, and
        // neither stored value would survive the press.
        tub().isValueDeleted = true;
        // This puts the shower on the lesson's step and limit. A plain shower adds valueOfWash
        // instead and goes on to a full meter.
        lessonShower().isTutorialOn = true;
        press(lessonShower().gameObject());
        // Three seconds is room for about six raises, twice what the first case needs, so the
        // limit ends the climb and not the clock.
        seconds(3.0f);
        EXPECT_NEAR(meter(), c.after, 1e-4f) << c.stored;
        EXPECT_TRUE(unicorn().isWaterLayerOn);
        release();
    }
}

// Here the pick-up may empty the meter, since isValueDeleted is left alone, so the first reading
// is exactly one step.
TEST_F(ShowerTest, APlainShowerRaisesByItsWashUntilTheStarsCome) {
    markLessonsDone();
    openTub();
    latherSpots();
    tub().isSoapApplied = true;
    // A fixed wash makes the count known: 0.1 at the press, 0.2 after half a second, then eight
    // more raises, about four seconds, to reach 1.0. The five-second wait below leaves a margin.
    lessonShower().valueOfWash = 0.1f;
    const float step = lessonShower().valueOfWash;
    const int starsBefore = economy().GET_SET_STARS_VALUE();

    press(lessonShower().gameObject());
    // Read before any time is pumped: the first raise belongs to the press itself, and the
    // half-second rhythm follows it.
    const float first = meter();
    EXPECT_NEAR(first, step, 1e-4f);
    seconds(0.5f);
    EXPECT_NEAR(meter(), first + step, 1e-4f);
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), starsBefore);
    seconds(5.0f);
    EXPECT_GE(meter(), 1.0f);
    // The exact sum also shows that the stars are paid once, though the water keeps running after
    // the meter is full.
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), starsBefore + economy().numberOfStarsToAdded);
    EXPECT_TRUE(hud().isStarsGiven);
    release();
}

TEST_F(ShowerTest, TheWaterWashesTheLatherAway) {
    markLessonsDone();
    openTub();
    latherSpots();
    // latherSpots leaves the spots' colliders as they were, so they are switched on here before
    // the water is swept over them.
    tub().makeAllCollidersActive();
    press(lessonShower().gameObject());
    // At 75 canvas units to a world unit, 225 is world x 3, the end of the rail. The sweep covers
    // the whole rail both ways in steps of 5, small enough to leave no gap between spots.
    for (float x = -225.0f; x <= 225.0f; x += 5.0f) moveTo(at({x, 450.0f}));
    for (float x = 225.0f; x >= -225.0f; x -= 5.0f) moveTo(at({x, 450.0f}));
    seconds(1.0f);
    release();
    EXPECT_EQ(lathered(), 0);  // the water reaches every spot, the chest's too
    EXPECT_FLOAT_EQ(tub().showerBarStatus, 1.0f);
}

TEST_F(ShowerTest, EveryPressRunsTheWaterSoundUnderThePickUpSound) {
    markLessonsDone();
    openTub();
    BathRoomshower& head = lessonShower();
    // The clip is copied before any press, so a pick-up sound that took its place on the source
    // would be noticed, at the first press or a later one.
    const eng::AudioClip water = head.audioSource->clip;
    ASSERT_FALSE(water.isEmpty());
    head.holdSound = eng::AudioClip::load("audio/sfx/pickup.sfx");
    for (int pressNumber = 1; pressNumber <= 3; ++pressNumber) {
        press(head.gameObject());
        frames(2);
        EXPECT_EQ(head.audioSource->clip, water) << pressNumber;
        EXPECT_TRUE(head.audioSource->isPlaying()) << pressNumber;
        seconds(1.0f);  // longer than the pick-up sound: the water goes on
        EXPECT_TRUE(head.audioSource->isPlaying()) << pressNumber;
        release();
        EXPECT_FALSE(head.audioSource->isPlaying()) << pressNumber;
        // The head needs this time to slide back to its rest before the next press aims at it.
        seconds(0.5f);
    }
}

TEST_F(ShowerTest, TheVideoShowerAsksForAVideoFirst) {
    markLessonsDone();
    openTub();
    BathRoomshower& gold = videoShower();
    const eng::Vec3 restsAt = gold.transform().position();

    press(gold.gameObject());
    // The finger moves as in a real drag, to show that a locked head neither follows it nor starts
    // its water.
    moveTo(at({-200.0f, 450.0f}));
    EXPECT_TRUE(GrownUpsGate::isOpen()) << "a grown-up is asked first";
    EXPECT_FALSE(gold.ps->isEmitting());
    EXPECT_EQ(gold.transform().position(), restsAt);
    release();
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    EXPECT_TRUE(hud().watchVideoDialogue->activeInHierarchy());

    // The reward event is fired by hand, so this test needs no ad network. That skips the dialog's
    // own button, which is why the dialog is closed by a direct call.
    gold.getComponent<RewardedAdAdapter>()->OnRewardComplete.invoke();
    hud().closeWatchVideoDialogue();
    seconds(1.0f);
    EXPECT_FALSE(gold.watchVideoIcon->activeSelf());
    EXPECT_TRUE(gold.isDragable);
    press(gold.gameObject());
    EXPECT_TRUE(gold.ps->isEmitting());
    release();
}

TEST_F(ShowerTest, TheGoldShowersDialogClosesOnceItsVideoPaysOrWhenNoVideoCanPlay) {
    markLessonsDone();
    // The platform object is shared beyond this test, so it is reset here and again at the end.
    // Otherwise toasts from elsewhere could be mistaken for this one's.
    eng::Platform::get().resetForTests();
    openTub();
    BathRoomshower& gold = videoShower();
    auto askAndPlay = [&] {
        press(gold.gameObject());
        release();
        ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
        seconds(0.7f);  // the dialog pops in
        EXPECT_TRUE(hud().watchVideoDialogue->activeInHierarchy());
        eng::test::tap(*engine, hud().watchVideoButton->gameObject());
    };

    // The networks have not started: no video is ready.
    askAndPlay();
    const auto& toasts = eng::Platform::get().toastsShown();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), AdsManager::kNoVideo);
    seconds(0.7f);
    EXPECT_FALSE(hud().watchVideoDialogue->activeInHierarchy()) << "no video: the dialog closes";
    EXPECT_FALSE(gold.isDragable);

    AdsManager& ads = *AdsManager::Instance;
    // Every network is set to fill at once and load fast before it is started, so the wait below
    // does not hang on chance.
    for (int i = 0; i < AdsManager::kNetworkCount; ++i) {
        ads.network(i).fillChance = 1.0f;
        ads.network(i).loadSeconds = 0.1;
    }
    ads.Initialize_AdNetworks();
    ASSERT_TRUE(
        pumpUntil([&] { return ads.networksStarted() && ads.network(0).HasRewarded(false); }));
    askAndPlay();
    ASSERT_NE(ads.playingNetwork(), nullptr);
    EXPECT_TRUE(hud().watchVideoDialogue->activeInHierarchy()) << "open while the video plays";
    ASSERT_TRUE(pumpUntil([&] { return !ads.playingNetwork(); }));
    seconds(0.7f);
    EXPECT_TRUE(gold.isDragable);
    EXPECT_FALSE(hud().watchVideoDialogue->activeInHierarchy()) << "paid: the dialog closes";
    eng::Platform::get().resetForTests();
}

TEST_F(ShowerTest, OneAnswerAtTheGateLetsOneVideoThrough) {
    markLessonsDone();
    eng::Platform::get().resetForTests();
    openTub();
    BathRoomshower& gold = videoShower();
    AdsManager& ads = *AdsManager::Instance;
    for (int i = 0; i < AdsManager::kNetworkCount; ++i) {
        ads.network(i).fillChance = 1.0f;
        ads.network(i).loadSeconds = 0.1;
    }
    ads.Initialize_AdNetworks();
    auto ready = [&] { return ads.networksStarted() && ads.network(0).HasRewarded(false); };
    ASSERT_TRUE(pumpUntil(ready));
    press(gold.gameObject());
    release();
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    seconds(0.7f);
    // The counter is static and may already have been raised by other tests, so only the
    // difference from here on counts.
    const int started = AdsManager::videosStarted();
    eng::test::tap(*engine, hud().watchVideoButton->gameObject());
    ASSERT_NE(ads.playingNetwork(), nullptr);
    RewardedVideoCard* card = nullptr;
    engine->forEachActiveObject([&](eng::GameObject& o) {
        if (auto* found = o.getComponent<RewardedVideoCard>()) card = found;
    });
    ASSERT_NE(card, nullptr);
    card->closeEarly();
    // Waiting until another video is ready matters: the second tap must be refused for want of a
    // grown-up's answer, not for want of a video.
    ASSERT_TRUE(pumpUntil([&] { return !ads.playingNetwork() && ready(); }));
    EXPECT_TRUE(hud().watchVideoDialogue->activeInHierarchy()) << "closed early, nothing paid";

    eng::test::tap(*engine, hud().watchVideoButton->gameObject());
    EXPECT_EQ(AdsManager::videosStarted(), started + 1) << "another video asks the grown-up again";
    EXPECT_EQ(ads.playingNetwork(), nullptr);
    seconds(0.7f);
    EXPECT_FALSE(hud().watchVideoDialogue->activeInHierarchy());
    eng::Platform::get().resetForTests();
}

TEST_F(ShowerTest, TheHeadStaysOnItsRail) {
    markLessonsDone();
    openTub();
    BathRoomshower& head = lessonShower();
    struct Case {
        Vec2 finger;  // canvas units
        float worldX;
    };
    // The finger's x divided by 75 gives the head's x, held between -3 and 3: 75 gives 1, -150
    // gives -2, and 900 would give 12 but stops at 3. The finger's height has no effect.
    const Case cases[] = {{{-900.0f, -500.0f}, -3.0f},
                          {{900.0f, 500.0f}, 3.0f},
                          {{75.0f, -300.0f}, 1.0f},
                          {{-150.0f, 200.0f}, -2.0f}};
    press(head.gameObject());
    for (const Case& c : cases) {
        moveTo(at(c.finger));
        EXPECT_NEAR(head.transform().position().x, c.worldX, 1e-3f) << c.finger.x;
        EXPECT_NEAR(head.transform().position().y, 6.0f, 1e-4f) << c.finger.y;
    }
    release();
    seconds(0.5f);
    EXPECT_NEAR(head.transform().position().x, head.backPos->transform().position().x, 1e-4f);
}

TEST_F(TowelTest, FourRubsDryAWetUnicornAndOnlyAWetOne) {
    for (bool wet : {false, true}) {
        restart();
        markLessonsDone();
        openTub();
        tub().isValueDeleted = true;
        tub().ActiveTowells();
        eng::Image& coat = *tub().waterSplashesOnFace;
        if (wet) {
            unicorn().isWaterLayerOn = true;
            coat.setAlpha(1.0f);
            // The fade value starts level with the coat's alpha, so the first rub takes its 0.3
            // from a full coat.
            tub().waterSlpashes->fadeValue = 1.0f;
        }
        press(towel().gameObject());
        // Back and forth across the unicorn's face, resting at each side for the fade to end.
        for (int rub = 0; rub < 4; ++rub) {
            // Each rub starts where the last one ended. Rub 0 runs from -330 through 0 at step 6
            // to 330, and rub 1 runs back.
            const float from = rub % 2 ? 330.0f : -330.0f;
            for (int step = 0; step <= 12; ++step)
                moveTo(holding({from + (-2.0f * from) * float(step) / 12.0f, 130.0f}));
            seconds(0.3f);
            // The coat goes 0.7, 0.4, 0.1. The fourth rub is left out because the formula would
            // give -0.2, and the checks after the release cover it.
            if (wet && rub < 3) {
                EXPECT_NEAR(coat.alpha(), 1.0f - 0.3f * float(rub + 1), 1e-4f) << rub;
            }
        }
        release();
        if (!wet) {
            EXPECT_FLOAT_EQ(coat.alpha(), 0.0f);
            EXPECT_FLOAT_EQ(meter(), 0.0f);
            continue;
        }
        EXPECT_FALSE(unicorn().isWaterLayerOn);
        EXPECT_NEAR(meter(), 0.2f, 1e-4f);
        // Any of the happy animations will do, so the state is looked up in the list and not
        // compared with one value.
        const auto& happy = unicorn().happyAnimation;
        EXPECT_NE(std::find(happy.begin(), happy.end(), state()), happy.end()) << state();
    }
}

}  // namespace
}  // namespace game::test
