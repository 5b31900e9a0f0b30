// The unicorn playing with a toy: the meter's rise every 1.5 s, its end at a full meter, the
// stars, the excited sounds, and the toy going back.
#include "tests/game/rooms/playarea/PlayAreaFixture.h"

namespace game::test {
namespace playarea_play_time_test {

class PlayTimeTest : public PlayAreaFixture {
  protected:
    eng::Vec3 restOf(const std::string& name) {
        return object(name + " Place").transform().position();
    }
};

TEST_F(PlayTimeTest, FromAnEmptyMeterTheDrumRaisesItTwentyTimesThenPaysAndGoesBack) {
    lessonsDone();
    openPlayArea();
    const int before = stars();
    give("Drum");
    EXPECT_EQ(state(), GC::playWithDrumAnim);
    EXPECT_FALSE(shown("Drum"));
    EXPECT_TRUE(shown("Held Drum"));
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimePlayAreaTutorialRun), 0), 1);
    // Checked half way between two raises, so a frame either way changes nothing.
    seconds(0.75f);
    for (int step = 1; step < 20; ++step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(meter(), 0.05f * step, 1e-4f);
        EXPECT_EQ(excitedSounds(), step / 4);
        EXPECT_EQ(stars(), before);
        EXPECT_TRUE(unicorn().isIntrumentPlaying);
        seconds(PlayAreaCharacter::kRaiseSeconds);
    }
    // The twentieth raise, 28.5 s after the first: full, paid, and the drum goes home.
    EXPECT_GE(meter(), 1.0f);
    EXPECT_LT(meter(), 1.01f);
    EXPECT_EQ(excitedSounds(), 5);
    EXPECT_EQ(stars(), before + economy().numberOfStarsToAdded);
    EXPECT_FALSE(unicorn().isIntrumentPlaying);
    EXPECT_FALSE(unicorn().instrument);
    EXPECT_EQ(unicorn().soundCounter, 0);
    EXPECT_TRUE(shown("Drum"));
    EXPECT_FALSE(shown("Held Drum"));
    seconds(PlayingInstrument::kReturnSeconds);
    const eng::Vec3 home = restOf("Drum");
    EXPECT_NEAR(object("Drum").transform().position().x, home.x, 1e-3f);
    EXPECT_NEAR(object("Drum").transform().position().y, home.y, 1e-3f);
    // Later steps never come.
    seconds(5.0f);
    EXPECT_EQ(stars(), before + economy().numberOfStarsToAdded);
}

TEST_F(PlayTimeTest, WithAFullMeterAToyPlaysTenStepsOneSecondApartAndGoesBack) {
    // The meter is full only once a toy or the keys have filled it in this visit: until the
    // first toy the play icon drains it.
    lessonsDone();
    setMeter(0.95f);
    openPlayArea();
    give("Drum");
    seconds(5.0f);
    ASSERT_GE(meter(), 1.0f);
    ASSERT_TRUE(shown("Drum"));
    const int before = stars();
    const int excitedBefore = excitedSounds();
    give("Ball");
    EXPECT_EQ(state(), GC::playWithBallAnim);
    seconds(0.5f);
    for (int step = 1; step < 10; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(excitedSounds() - excitedBefore, step / 3);
        EXPECT_FALSE(shown("Ball"));
        seconds(PlayAreaCharacter::kFullStepSeconds);
    }
    EXPECT_EQ(excitedSounds() - excitedBefore, 3);
    EXPECT_TRUE(shown("Ball"));
    EXPECT_FALSE(unicorn().isIntrumentPlaying);
    EXPECT_EQ(stars(), before);
}

TEST_F(PlayTimeTest, ANewToySendsTheOldOneHomeAndTheCountAndMeterGoOn) {
    lessonsDone();
    openPlayArea();
    give("Drum");
    seconds(0.75f + 2 * PlayAreaCharacter::kRaiseSeconds);  // three raises
    ASSERT_NEAR(meter(), 0.15f, 1e-4f);
    give("Guitar");
    EXPECT_EQ(state(), GC::playWithGuitarAnim);
    EXPECT_TRUE(shown("Drum"));
    EXPECT_FALSE(shown("Guitar"));
    EXPECT_EQ(unicorn().instrument.get(), &toy("Guitar"));
    EXPECT_EQ(unicorn().soundCounter, 4);  // carried on, not restarted
    EXPECT_EQ(excitedSounds(), 1);
    EXPECT_NEAR(meter(), 0.20f, 1e-4f);
    seconds(PlayingInstrument::kReturnSeconds);
    EXPECT_NEAR(object("Drum").transform().position().x, restOf("Drum").x, 1e-3f);
}

TEST_F(PlayTimeTest, AFullMeterLoopThatStartsPastItsEndStillEnds) {
    // A piano key fills the meter while a toy's routine has counted past ten; the next toy finds
    // the meter full and must still finish and go home.
    lessonsDone();
    openPlayArea();
    give("Drum");
    seconds(0.75f + 11 * PlayAreaCharacter::kRaiseSeconds);
    ASSERT_EQ(unicorn().soundCounter, 12);
    tap("Piano In Back");  // the drum goes home; its routine goes on
    for (int i = 0; i < 8; ++i) tap("Key " + std::to_string(i));
    ASSERT_GE(meter(), 1.0f);
    give("Blocks");
    seconds(2.0f);
    EXPECT_TRUE(shown("Blocks"));
    EXPECT_FALSE(unicorn().isIntrumentPlaying);
}

TEST_F(PlayTimeTest, ThePianoGivenAsAToyComesToTheFrontAndStartsNoMeter) {
    lessonsDone();
    openPlayArea();
    give("Piano In Back");
    EXPECT_TRUE(shown("Piano In Front"));
    EXPECT_FALSE(shown("Piano In Back"));
    EXPECT_EQ(state(), GC::HappyAnim);
    seconds(5.0f);
    EXPECT_EQ(meter(), 0.0f);
    EXPECT_EQ(sent(itemEvent("PIANO")), 0);
    // The close button puts it back where it stood, and the unicorn is free again.
    tap("Piano Close");
    EXPECT_FALSE(shown("Piano In Front"));
    EXPECT_TRUE(shown("Piano In Back"));
    EXPECT_FALSE(unicorn().instrument);
    EXPECT_FALSE(unicorn().isIntrumentPlaying);
    EXPECT_EQ(state(), GC::IdleAnim);
    seconds(PlayingInstrument::kReturnSeconds);
    EXPECT_NEAR(object("Piano In Back").transform().position().y, restOf("Piano In Back").y, 1e-3f);
}

}  // namespace playarea_play_time_test
}  // namespace game::test
