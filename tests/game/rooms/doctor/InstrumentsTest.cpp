// Each instrument on its own: the rubbed ailments step by step, the timed treatments' lengths,
// the choices of designs with their events, the eye dropper's two eyes, the pills' swallow, and
// the mistakes a child makes (the wrong ailment, a let-go in the air).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DoctorFixture.h"
#include "game/core/AnalyticsService.h"
#include "game/rooms/doctor/RubbedOff.h"

namespace game::test {
namespace doctor_instruments_test {

// Tests each instrument apart from the chain. The values index the fixture's list of instruments,
// so their order must match it. A typical test opens the room, skips to its instrument, carries it
// by finger to an ailment, and then checks the tick, the slot and the ailment's state at chosen
// moments. Waits add up within a test, so changing one shifts the checks after it.
enum Tool { kTowel, kThermometer, kStethoscope, kStick, kDropper, kBandage, kPills, kEyeDropper };

class InstrumentsTest : public DoctorFixture {
  protected:
    // The event record is shared by the whole process, so it is emptied for each test, after the
    // base has built the engine.
    void SetUp() override {
        DoctorFixture::SetUp();
        AnalyticsService::get().resetForTests();
    }
    // Counts the events that contain the text anywhere, so callers can leave out the part in front
    // of it.
    size_t sentWith(const std::string& text) {
        const auto& sent = AnalyticsService::get().sentEvents();
        return size_t(std::count_if(sent.begin(), sent.end(), [&](const std::string& e) {
            return e.find(text) != std::string::npos;
        }));
    }
    float alphaOf(const char* name) { return object(name).getComponent<eng::Image>()->alpha(); }
    eng::Vec3 slotOf(int i) { return tool(i).originalPosition->transform().position(); }
    // Both the parent and the place must match, so an instrument still gliding back does not count
    // as home.
    bool inSlot(int i) {
        return tool(i).transform().parent() == &tool(i).finalParent->transform() &&
               (tool(i).transform().position() - slotOf(i)).length() < 1e-3f;
    }
    /// A pass of the held instrument across the ailment and out of it, waiting for its fade.
    void pass(int i, const char* ailment, int n) {
        // Even passes end 160 pixels right of the ailment and odd ones the same distance left. The
        // finger must therefore already be on the left before pass 0, or it would not cross.
        const eng::Vec2 centre = fingerFor(tool(i), object(ailment));
        moveTo({centre.x + (n % 2 == 0 ? 160.0f : -160.0f), centre.y}, 8);
        advance(1.1f);
    }
};

TEST_F(InstrumentsTest, SixTouchesOfTheTowelWipeTheDustAndFillTheBar) {
    openDoctor();
    press(tool(kTowel).gameObject());
    const eng::Vec2 centre = fingerFor(tool(kTowel), object("Dust"));
    moveTo({centre.x - 160.0f, centre.y});
    // Each touch takes 0.2 off the dust, from 1.0 to 0.8 and so on. The fifth leaves it invisible
    // but not yet done; only the sixth finishes it.
    const float left[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (int n = 0; n < 5; ++n) {
        pass(kTowel, "Dust", n);
        EXPECT_NEAR(alphaOf("Dust"), left[n], 1e-3f) << "touch " << n + 1;
        EXPECT_FALSE(object("Dust").getComponent<MedicalDisease>()->isDone);
    }
    moveTo({centre.x - 160.0f, centre.y}, 8);  // the sixth touch, back across
    advance(RubbedOff::kBarSeconds);
    EXPECT_TRUE(object("Dust").getComponent<MedicalDisease>()->isDone);
    EXPECT_FLOAT_EQ(room().fillBar->fillAmount, 1.0f);
    // The towel can no longer be dragged although the finger still holds it; the tick and the way
    // home are checked after the release.
    EXPECT_FALSE(tool(kTowel).isDragable);
    release();
    advance(0.5f);
    EXPECT_TRUE(ticked(kTowel));
    EXPECT_TRUE(inSlot(kTowel));
}

TEST_F(InstrumentsTest, TheSwabStickIsChosenThenDabsTheScrapeCleanInThreeTouches) {
    openDoctor();
    skipTo(kStick);
    BuirseStick& stick = toolAs<BuirseStick>(kStick);
    press(stick.gameObject());
    moveTo(fingerFor(stick, object("Scrape")));
    release();
    // The press opens the choice instead of picking the stick up, so the drag over the scrape has
    // no effect.
    EXPECT_TRUE(inSlot(kStick)) << "before a choice the stick does not move";
    EXPECT_TRUE(object("Stick Choice").activeInHierarchy());
    EXPECT_TRUE(object("Stick Board").activeSelf());
    advance(0.7f);
    tap(stick.gameObject());
    EXPECT_TRUE(object("Stick Choice").activeSelf())
        << "a second tap before a choice changes nothing";

    tap(object("Stick Choice 2"));
    EXPECT_TRUE(stick.isSelected);
    // The stick takes on the picture of the design that was tapped, and the event carries the same
    // number, 2.
    EXPECT_EQ(stick.image()->sprite.asset(),
              object("Stick Choice 2").getComponent<eng::Image>()->sprite.asset());
    EXPECT_EQ(sentWith(":Medical:BRUISE_STICK:BRUISE_STICK_SELECTED_2"), 1u);
    advance(0.7f);

    press(stick.gameObject());
    EXPECT_TRUE(stick.isPointerDown);
    const eng::Vec2 centre = fingerFor(stick, object("Scrape"));
    moveTo({centre.x - 160.0f, centre.y});
    // The choice takes a moment to close after the pick-up, so its board is checked only after
    // this wait.
    advance(0.7f);
    EXPECT_FALSE(object("Stick Board").activeSelf()) << "the pick-up closed the choice";
    for (int n = 0; n < 3; ++n) pass(kStick, "Scrape", n);
    EXPECT_TRUE(object("Scrape").getComponent<MedicalDisease>()->isDone);
    EXPECT_FLOAT_EQ(stick.bloodSpot->alpha(), 1.0f);
    release();
    advance(0.6f);
    EXPECT_TRUE(ticked(kStick));
}

TEST_F(InstrumentsTest, TheThermometerReadsWhileHeldAndTiltsIntoTheMouthOnTheFever) {
    openDoctor();
    skipTo(kThermometer);
    MedicalInstrument& meter = tool(kThermometer);
    press(meter.gameObject());
    // The fill drops to 0.3 while the thermometer is held and returns to full when it is let go.
    EXPECT_FLOAT_EQ(meter.progress()->fillAmount, 0.3f);
    moveTo({900.0f, 900.0f});  // in the air, over nothing
    release();
    EXPECT_FLOAT_EQ(meter.progress()->fillAmount, 1.0f);
    advance(0.55f);
    EXPECT_NEAR(meter.transform().rotationZ(), -38.73f, 0.01f);
    EXPECT_TRUE(inSlot(kThermometer)) << "let go in the air, it is back in the tray";
    EXPECT_TRUE(touchable(kThermometer)) << "and still the one to use";
    EXPECT_FALSE(ticked(kThermometer));

    dropOn(kThermometer, object("Fever"));
    advance(0.35f);
    EXPECT_NEAR(meter.transform().rotationZ(), 20.0f, 0.01f);
    EXPECT_TRUE(unicorn().isToolApplied);
    // The picture is remembered while the thermometer is in place. Asking for the normal mouth
    // must then change nothing, or the mouth would close around it.
    const auto holding = unicorn().mouth->sprite.asset();
    unicorn().setNormalMouth();
    EXPECT_EQ(unicorn().mouth->sprite.asset(), holding) << "the mouth holds the thermometer";
    // With the 0.35 seconds above, this passes the end of the four-second treatment, and the mouth
    // is free again.
    advance(4.0f);
    EXPECT_FALSE(unicorn().isToolApplied);
    advance(0.6f);
    EXPECT_TRUE(ticked(kThermometer));
    EXPECT_TRUE(inSlot(kThermometer));
}

TEST_F(InstrumentsTest, EachTimedTreatmentLastsItsOwnTime) {
    struct Case {
        Tool tool;
        const char* ailment;
        float seconds;
    };
    const Case cases[] = {{kThermometer, "Fever", 4.0f},
                          {kStethoscope, "Heart Mark", 4.3f},
                          {kDropper, "Cut", 4.0f},
                          {kPills, "Mouth Spot", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kInstruments[c.tool]);
        // Every case gets a fresh room, since skipping marks the earlier instruments as done.
        restart();
        openDoctor();
        skipTo(c.tool);
        dropOn(c.tool, object(c.ailment));
        // The tick must fall in a window of 0.2 seconds around the expected moment, so a treatment
        // that runs noticeably short or long fails. The fever, for example, is checked 0.1 before
        // and 0.1 after 4.0 plus the pause.
        advance(c.seconds + MedicalInstrument::kNextSeconds - 0.1f);
        EXPECT_FALSE(ticked(c.tool));
        advance(0.2f);
        EXPECT_TRUE(ticked(c.tool));
        EXPECT_TRUE(object(c.ailment).getComponent<MedicalDisease>()->isDone);
    }
}

TEST_F(InstrumentsTest, ThePillsVanishWhileSwallowedThenComeBackFromTheMouth) {
    openDoctor();
    skipTo(kPills);
    dropOn(kPills, object("Mouth Spot"));
    // One second is inside the 1.5 seconds of swallowing. The next check, at 1.55, comes just
    // after the pills reappear, and the one at 2.05 finds them home.
    advance(1.0f);
    EXPECT_FALSE(tool(kPills).gameObject().activeSelf());
    EXPECT_EQ(state(), GameConstants::playMedicineDoseAnim);
    advance(0.55f);
    EXPECT_TRUE(tool(kPills).gameObject().activeSelf());
    EXPECT_FALSE(inSlot(kPills)) << "on its way back from the mouth";
    advance(0.5f);
    EXPECT_TRUE(inSlot(kPills));
}

TEST_F(InstrumentsTest, TheBandageOpensAChoiceOfPlastersAndTheChosenOneGoesOnTheTummy) {
    openDoctor();
    skipTo(kBandage);
    dropOn(kBandage, object("Injury"));
    advance(0.7f);
    EXPECT_TRUE(object("Plaster Board").activeSelf());
    EXPECT_NEAR(tool(kBandage).transform().localScale().x, InjuryCut::kWaitingScale, 1e-3f);
    EXPECT_FALSE(tool(kBandage).isDragable);
    EXPECT_LT(
        (tool(kBandage).transform().position() - object("Injury Place").transform().position())
            .length(),
        0.1f)
        << "it waits on the tummy";
    EXPECT_FALSE(ticked(kBandage)) << "the bandage waits for a plaster";

    tap(object("Plaster Choice 1"));
    // The chosen plaster moves under the injury itself, so it stays on the unicorn when the board
    // closes.
    EXPECT_EQ(object("Plaster Choice 1").transform().parent(), &object("Injury").transform());
    EXPECT_EQ(sentWith(":Medical:BANDAGE:BANDAGE_SELECTED_1"), 1u);
    advance(0.6f);
    EXPECT_TRUE(ticked(kBandage));
    EXPECT_FALSE(object("Plaster Board").activeSelf());
    // A repeated tap must not send a second event; the search leaves off the number so that any
    // plaster's event would count.
    tap(object("Plaster Choice 1"));
    EXPECT_EQ(sentWith("BANDAGE_SELECTED_"), 1u) << "the plaster on the tummy is no button";
    advance(0.6f);
    EXPECT_TRUE(inSlot(kBandage));
    EXPECT_NEAR(tool(kBandage).transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(InstrumentsTest, TheEyeDropperTreatsOneEyeThenTheOther) {
    openDoctor();
    skipTo(kEyeDropper);
    // The cast is unchecked, so the index has to belong to an instrument of this type.
    EyeDropper& dropper = toolAs<EyeDropper>(kEyeDropper);
    tap(dropper.gameObject());
    advance(0.7f);
    tap(object("Dropper Choice 1"));
    EXPECT_EQ(sentWith(":Medical:EYE_DROPPPER:EYE_DROPPPER_SELECTED_1"), 1u);
    advance(0.7f);

    dropOn(kEyeDropper, object("Tired Eye L"));
    advance(0.35f);
    EXPECT_NEAR(dropper.transform().rotationZ(), 180.0f, 0.01f);
    advance(4.0f);
    EXPECT_TRUE(dropper.isDragable) << "ready for the other eye";
    EXPECT_TRUE(object("Tired Eye L").getComponent<MedicalDisease>()->isDone);
    // Finishing the left eye hands the dropper its next target, and the hint is placed from that.
    EXPECT_EQ(dropper.medicalDisease.get(), object("Tired Eye R").getComponent<MedicalDisease>());
    // This is long enough for a tick to have come if one eye were enough.
    advance(0.7f);
    EXPECT_FALSE(ticked(kEyeDropper));
    press(dropper.gameObject());
    const eng::Vec3 hint = dropper.indicator->transform().position();
    const eng::Vec3 eye = object("Tired Eye R").transform().position();
    // The unicorn sways a little in the frame since the press.
    EXPECT_LT((hint - eye).length(), 0.1f) << "the hint moved to the other eye";
    moveTo(fingerFor(dropper, object("Tired Eye R")));
    frames(2);
    release();
    advance(4.0f + 0.7f);
    EXPECT_TRUE(ticked(kEyeDropper));
    EXPECT_FALSE(dropper.isDragable);
}

TEST_F(InstrumentsTest, AWrongAilmentDoesNotAnswerAndTheInstrumentGoesBack) {
    openDoctor();
    skipTo(kThermometer);
    dropOn(kThermometer, object("Heart Mark"));
    // The heart mark must ignore the thermometer, and the fever must not be cured by a drop
    // somewhere else.
    EXPECT_FALSE(object("Heart Mark").getComponent<MedicalDisease>()->isTriggered);
    EXPECT_FALSE(object("Fever").getComponent<MedicalDisease>()->isDone);
    advance(0.55f);
    EXPECT_TRUE(inSlot(kThermometer));
    EXPECT_TRUE(touchable(kThermometer));
    // Five seconds outlast the thermometer's four-second treatment, so one started by mistake
    // would show its tick by now.
    advance(5.0f);
    EXPECT_FALSE(ticked(kThermometer));
}

}  // namespace doctor_instruments_test
}  // namespace game::test
