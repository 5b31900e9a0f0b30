// The chain between two treatments: the tick, the chime and the meter half a second after a
// treatment; the tray's scroll from its start; the pop before the next instrument answers; the
// one payment at the end; the first visit's hand; the unicorn's taps before and after the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DoctorFixture.h"

namespace game::test {
namespace doctor_sequencer_test {

namespace GC = GameConstants;

// Plays the treatment chain on stepped time and reads the results back from the chain, the tools,
// the HUD and the store. openDoctor() comes before the room's parts are used, and where a test
// loops over cases, restart() comes before it. Finishing a tool starts timed work, so the tests
// move the clock with advance() or frames() and often look just before and just after a limit.
class SequencerTest : public DoctorFixture {};

TEST_F(SequencerTest, HalfASecondAfterATreatmentTheTickTheChimeAndTheMeterCome) {
    openDoctor();
    const float before = meter();
    tool(0).activeNextInstrument();
    // The limit is 0.5 s: 0.45 s stops short of it and the next 0.1 s ends at 0.55 s, so both
    // sides are checked.
    advance(0.45f);
    EXPECT_FALSE(ticked(0));
    EXPECT_FALSE(chain().operationCompleteSound->isPlaying());
    EXPECT_FLOAT_EQ(meter(), before);
    advance(0.1f);
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(chain().operationCompleteSound->isPlaying());
    EXPECT_NEAR(meter(), before + InstumentManager::kMeterRaise, 1e-4f);
    EXPECT_FALSE(touchable(0)) << "a finished instrument takes no more touches";
    EXPECT_EQ(chain().currentMedicalInstrument.get(), &tool(1));
}

TEST_F(SequencerTest, TheTrayScrollsFromItsStartInTenthsEveryTwentiethOfASecond) {
    struct Case {
        float barAt, target;
        std::vector<float> steps;
    };
    // The bar's old value decides only whether it scrolls; a scroll restarts from 0. From 0.4 to
    // 0.7 the first value seen is 0.1, and a target of 0.35 is passed, ending at 0.4. A bar at 0.5
    // is already beyond 0.3, so it stays.
    const Case cases[] = {
        {0.0f, 0.35f, {0.1f, 0.2f, 0.3f, 0.4f}},
        {0.4f, 0.7f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {0.5f, 0.3f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        restart();
        openDoctor();
        eng::Scrollbar& bar = *chain().scrollValue;
        bar.setValue(c.barAt);
        std::vector<float> seen;
        chain().startRoutine(chain().moveScroll(c.target));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Read before any frame runs: the first tenth is set as soon as the routine starts.
            seen.push_back(bar.value());
            frames(3);  // 0.05 s
        }
        ASSERT_EQ(seen.size(), c.steps.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.steps[i], 1e-4f) << i;
        EXPECT_TRUE(chain().scrollSound->isPlaying()) << "the sound plays, scrolled or not";
        if (c.steps.empty()) {
            EXPECT_FLOAT_EQ(bar.value(), c.barAt);
        }
    }
}

TEST_F(SequencerTest, TheNextInstrumentPopsBeforeItCanBeTouched) {
    openDoctor();
    tool(0).CallNext();
    frames(1);
    EXPECT_FALSE(touchable(1));
    press(tool(1).gameObject());
    release();
    EXPECT_FALSE(tool(1).indicator->activeSelf()) << "a press before the pop does nothing";

    // With the earlier frame, about 0.07 s has gone, so this wait ends some 0.03 s before the pop
    // is full.
    advance(InstumentManager::kPopSeconds - 0.1f);  // the press and release took 0.05 s
    EXPECT_FALSE(touchable(1));
    EXPECT_GT(tool(1).transform().localScale().x, 1.05f);
    advance(0.1f);
    EXPECT_TRUE(touchable(1)) << "it answers once it has swollen to 1.1";
    advance(InstumentManager::kPopSeconds);
    EXPECT_NEAR(tool(1).transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(SequencerTest, TheEndOfTheChainSlidesTheTrayOutAndPaysOnce) {
    openDoctor();
    const int before = stars();
    // Tool 7 is the last of the chain, so its CallNext() leads to the payment instead of another
    // instrument.
    skipTo(7);
    tool(7).CallNext();
    advance(InstumentManager::kTrayOutSeconds);
    EXPECT_NEAR(object("Tray").transform().position().x,
                object("Tray Out").transform().position().x, 1e-3f);
    EXPECT_TRUE(hud().isStarsGiven);
    tool(7).CallNext();  // a second end changes nothing
    // Long enough for the payment to reach the star count; a second payment would show here as
    // twice the amount.
    advance(6.0f);
    EXPECT_EQ(stars(), before + EconomyHandler::instance->numberOfStarsToAdded);
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimeMedicalTutorialRun), 0), 1);
}

TEST_F(SequencerTest, OnlyTheFirstVisitShowsTheHandFromTheTowel) {
    for (bool visited : {false, true}) {
        SCOPED_TRACE(visited);
        restart();
        // The key must be stored before the room opens, because opening reads it and then sets it
        // to 1 in both cases.
        if (visited) store.setInt(MedicalAreaManager::firstVisitKey(), 1);
        openDoctor();
        EXPECT_EQ(store.getInt(MedicalAreaManager::firstVisitKey(), 0), 1);
        EXPECT_EQ(hud().isTutorialOn, !visited);
        EXPECT_EQ(hud().hand->activeSelf(), !visited);
    }
}

TEST_F(SequencerTest, TheUnicornIgnoresTapsUntilTheStarsArePaid) {
    openDoctor();
    const eng::GameObject& face = unicorn().transform().find("Pose/Body/Face")->gameObject();
    const int sad = state();
    for (int i = 0; i < 3; ++i) {
        tap(face);
        EXPECT_FALSE(unicorn().audioSource->isPlaying());
        EXPECT_EQ(state(), sad);
    }
    // Set by hand to unlock the taps without playing the chain to its end.
    hud().isStarsGiven = true;
    std::vector<bool> tears;
    for (int i = 0; i < 12; ++i) {
        // Silenced first, so that a playing sound can only come from this tap.
        unicorn().audioSource->stop();
        tap(face);
        EXPECT_TRUE(unicorn().audioSource->isPlaying());
        const bool crying = unicorn().tearObject.front()->activeSelf();
        EXPECT_EQ(state(), crying ? GC::playChSadAnim : GC::playMedicalAnim);
        tears.push_back(crying);
    }
    EXPECT_NE(std::count(tears.begin(), tears.end(), true), 0) << "tears sometimes";
    EXPECT_NE(std::count(tears.begin(), tears.end(), false), 0) << "the brave pose sometimes";
}

}  // namespace doctor_sequencer_test
}  // namespace game::test
