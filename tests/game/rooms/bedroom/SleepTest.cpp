// The lamp starts the night once: the sleep meter empties and fills in twenty steps of a
// second, whatever it stood at, while the lamp, the blanket and the unicorn only answer.
#include <algorithm>

#include "game/core/AnalyticsService.h"
#include "tests/game/rooms/bedroom/BedroomFixture.h"

namespace game::test {
namespace bedroom_sleep_test {

// Follows the night from the lamp's first tap. That tap puts the unicorn to bed, empties the meter
// and starts the steady raises and the sheep; later taps on the lamp, the blanket or the unicorn
// must leave that run alone. The tests read the meter, the stored tutorial keys and the hand at
// set times after the tap, so stored values have to be set before the bedroom opens.
class SleepTest : public BedroomFixture {};

TEST_F(SleepTest, TheMeterEmptiesThenFillsInTwentyStepsOfOneSecond) {
    // Empty, partly full, full and below zero must all end up on the same course, because the lamp
    // resets the meter. Each round restarts so that no earlier night carries over.
    for (float start : {0.0f, 0.37f, 1.0f, -0.2f}) {
        SCOPED_TRACE(start);
        restart();
        setMeter(start);
        openBedroom();
        switchLamp();  // the first raise comes at once, from empty
        EXPECT_NEAR(meter(), 0.05f, 1e-4f);
        // Step 2 expects 0.10 and step 20 expects 1.00, reached nineteen seconds after the tap
        // because the first raise cost no wait.
        for (int step = 2; step <= 20; ++step) {
            seconds(1.0f);
            EXPECT_NEAR(meter(), 0.05f * step, 1e-4f) << "step " << step;
        }
        // The meter is already full here, yet the night runs one second more, which makes twenty
        // seconds in all.
        EXPECT_TRUE(sheep().isProductionOn) << "the last raise waits its second";
        seconds(1.0f);
        EXPECT_FALSE(sheep().isProductionOn);
        EXPECT_NEAR(meter(), 1.0f, 1e-4f);
    }
}

TEST_F(SleepTest, TheNightPutsTheUnicornToBedAndStoresItsKeys) {
    openBedroom();
    EXPECT_TRUE(handShown()) << "the hand points at the lamp at every start";
    switchLamp();
    EXPECT_EQ(state(), GC::OnBedAnim);
    EXPECT_TRUE(unicorn().isCharacterSnoozing);
    EXPECT_TRUE(unicorn().ps->isEmitting());
    EXPECT_TRUE(blanket().isOn);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(stored(GC::isCharacSleepTutorialRun), 1);
    EXPECT_EQ(stored(GC::isFirstTimeSleepTutorialRun), 1);
    // The lamp's tap stores the first two keys; the third waits until the sheep hint has been
    // shown.
    EXPECT_EQ(stored(GC::isSheepClickTutorialRun), 0);
    seconds(SleepingRoomManager::kSleepStepSeconds + LampOnOff::kSheepHintSeconds);
    EXPECT_EQ(stored(GC::isSheepClickTutorialRun), 1);
    EXPECT_TRUE(handShown()) << "the first night points at the sheep";
    EXPECT_NEAR(blanket().transform().localPosition().y, blanket().upY, 0.5f);
}

TEST_F(SleepTest, TheSheepHintComesOnlyOnTheFirstNight) {
    store.setInt(std::string(GC::isSheepClickTutorialRun), 1);
    store.setInt(std::string(GC::isCharacSleepTutorialRun), 1);
    openBedroom();
    EXPECT_TRUE(handShown()) << "the lamp's hand shows at every start, even after a night";
    switchLamp();
    seconds(4.0f);
    EXPECT_FALSE(handShown());
}

TEST_F(SleepTest, TappingTheLampAgainOnlySwapsItsLightAndClicks) {
    openBedroom();
    EXPECT_EQ(alphaOf("Lamp On"), 1.0f);
    EXPECT_EQ(alphaOf("Lamp Off"), 0.0f);
    switchLamp();
    EXPECT_EQ(alphaOf("Lamp On"), 0.0f);
    EXPECT_EQ(alphaOf("Lamp Off"), 1.0f);
    seconds(5.0f);
    // After five seconds the meter is well above its first step. A second start would drop it back
    // to 0.05 and bring an extra sheep at once, so these two readings would give it away.
    const float sleptSoFar = meter();
    const size_t sheepSoFar = sheep().lambs.size();
    // The first tap put the lamp out, so three more light it, darken it and light it again.
    for (bool lit : {true, false, true}) {
        switchLamp();
        EXPECT_EQ(alphaOf("Lamp On"), lit ? 1.0f : 0.0f);
        EXPECT_EQ(lamp().soundsource->clip.name(),
                  lit ? lamp().soundOff.name() : lamp().soundOn.name());
        EXPECT_TRUE(lamp().soundsource->isPlaying());
    }
    EXPECT_NEAR(meter(), sleptSoFar, 1e-4f) << "the meter keeps its steps";
    EXPECT_EQ(sheep().lambs.size(), sheepSoFar) << "one stream of sheep";
    EXPECT_EQ(state(), GC::OnBedAnim);
}

TEST_F(SleepTest, TheBlanketAndTheUnicornNeverStartTheNight) {
    openBedroom();
    tapUnicorn();  // a yawn and a doze, from the idle pose
    EXPECT_TRUE(unicorn().isCharacterSnoozing);
    EXPECT_EQ(state(), GC::SnoozeAnim);
    eng::test::press(*engine, eng::test::screenPointOf(object("Blanket")));
    eng::test::release(*engine, eng::test::screenPointOf(object("Blanket")));
    EXPECT_TRUE(blanket().isOn);
    // Three seconds would be enough for several raises and sheep if either tap had started the
    // night.
    seconds(3.0f);
    EXPECT_FALSE(bedroom().isDone);
    EXPECT_FALSE(sheep().isProductionOn);
    EXPECT_FALSE(object("Dream").activeSelf());

    switchLamp();
    seconds(2.0f);
    const float slept = meter();
    tapUnicorn();
    tap(object("Blanket"));
    frames(2);
    EXPECT_NEAR(meter(), slept, 1e-4f);
    EXPECT_EQ(state(), GC::OnBedAnim) << "a sleeping unicorn stays asleep";
}

TEST_F(SleepTest, AVisitIsReportedOnTheWayInAndOut) {
    openBedroom();
    // Cleared after the room has opened, so the first arrival is not counted and each text should
    // appear exactly once.
    AnalyticsService::get().resetForTests();
    hud().clickOnNextButton(std::string(GC::Sleeping_SN));  // its own HUD button: out and in
    seconds(2.0f);
    const auto& sent = AnalyticsService::get().sentEvents();
    for (const char* text : {"Velvetmane_V0.6:Sleeping:End", "Velvetmane_V0.6:Sleeping:Start"})
        EXPECT_EQ(std::count(sent.begin(), sent.end(), text), 1) << text;
}

}  // namespace bedroom_sleep_test
}  // namespace game::test
