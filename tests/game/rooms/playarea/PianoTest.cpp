// The piano: brought to the front by a tap, played key by key, each key a note and a twentieth of
// the meter; the tune button; the close button.
#include <set>

#include "game/rooms/playarea/PianoButtons.h"
#include "game/rooms/playarea/PianoMusics.h"
#include "tests/game/rooms/playarea/PlayAreaFixture.h"

namespace game::test {
namespace playarea_piano_test {

// Drives the piano through simulated touches in a headless playroom and reads the outcome from key
// positions, audio sources, the meter, stars and sent events. The tests store the lessons as done,
// open the room and bring the piano forward, in that order, because the keys are only tapped with
// the front piano showing. Meter and stars live in the economy handler, so key presses and toys
// feed the same total.
class PianoTest : public PlayAreaFixture {
  protected:
    // The ASSERT leaves only this helper on failure; the calling test carries on.
    void bringPiano() {
        tap("Piano In Back");
        ASSERT_TRUE(shown("Piano In Front"));
    }
    std::string key(int i) { return "Key " + std::to_string(i); }
    float keyY(int i) { return object(key(i)).transform().localPosition().y; }
};

TEST_F(PianoTest, ATapBringsThePianoToTheFrontAndAToyHomeWithoutEndingThePlay) {
    lessonsDone();
    openPlayArea();
    give("Drum");
    bringPiano();
    EXPECT_FALSE(shown("Piano In Back"));
    EXPECT_EQ(state(), GC::HappyAnim);
    EXPECT_EQ(sent(itemEvent("PIANO")), 1);
    EXPECT_EQ(sent(itemEvent("DRUM")), 1);
    EXPECT_TRUE(shown("Drum"));
    EXPECT_FALSE(unicorn().instrument);
    // The drum's meter routine goes on: the raises keep coming while the child plays.
    const float m = meter();
    // Two full periods contain at least one raise, wherever in its beat the drum was when the
    // piano came forward.
    seconds(2.0f * PlayAreaCharacter::kRaiseSeconds);
    EXPECT_GT(meter(), m);
}

TEST_F(PianoTest, EveryKeySoundsItsOwnNoteAndSinksWhilePressed) {
    lessonsDone();
    openPlayArea();
    bringPiano();
    std::set<std::string> notes;
    for (int i = 0; i < 8; ++i) {
        auto* source = object(key(i)).getComponent<PianoButtons>()->audioSource.get();
        ASSERT_NE(source, nullptr) << key(i);
        // A set drops duplicates, so a size of eight at the end proves that no two keys share a
        // clip.
        notes.insert(source->clip.name());
        const eng::Vec2 finger = eng::test::screenPointOf(object(key(i)));
        eng::test::press(*engine, finger);
        // The key takes this long to travel, so reading its height sooner would catch it half way.
        seconds(PianoButtons::kKeySeconds);
        EXPECT_TRUE(source->isPlaying()) << key(i);
        EXPECT_NEAR(keyY(i), PianoButtons::kPressedY, 1e-3f) << key(i);
        eng::test::release(*engine, finger);
        seconds(PianoButtons::kKeySeconds);
        EXPECT_NEAR(keyY(i), 0.0f, 1e-3f) << key(i);
    }
    EXPECT_EQ(notes.size(), 8u);
    EXPECT_NEAR(meter(), 8 * PlayAreaCharacter::kRaise, 1e-4f);  // one raise per press
}

TEST_F(PianoTest, TwentyKeysFillAnEmptyMeterAndTheStarsComeOnce) {
    lessonsDone();
    openPlayArea();
    bringPiano();
    const int before = stars();
    for (int press = 1; press <= 25; ++press) {
        tap(key(press % 8));
        seconds(0.2f);
        // Nineteen presses make 19 x 0.05 = 0.95, the last value at which nothing may be paid.
        if (press == 19) {
            EXPECT_EQ(stars(), before) << "paid before the meter was full";
        }
    }
    EXPECT_GE(meter(), 1.0f);
    // The margin allows for rounding over twenty additions; one raise too many would give 1.05 and
    // fail.
    EXPECT_LT(meter(), 1.01f);
    // Presses 21 to 25 land on a full meter and must not pay again.
    EXPECT_EQ(stars(), before + economy().numberOfStarsToAdded);
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimePlayAreaTutorialRun), 0), 1);
}

TEST_F(PianoTest, AFingerSlidingAlongTheKeysPlaysEachOnce) {
    lessonsDone();
    openPlayArea();
    bringPiano();
    eng::test::press(*engine, eng::test::screenPointOf(object(key(0))));
    for (int i = 1; i < 4; ++i) {
        eng::test::moveTo(*engine, eng::test::screenPointOf(object(key(i))));
        frames(2);
    }
    eng::test::release(*engine, eng::test::screenPointOf(object(key(3))));
    // Four keys touched make 4 x 0.05 = 0.20; letting go on the last adds nothing.
    EXPECT_NEAR(meter(), 4 * PlayAreaCharacter::kRaise, 1e-4f);
    seconds(PianoButtons::kKeySeconds);
    // The finger left these three without lifting, so sliding off must raise a key just as a
    // release does.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(keyY(i), 0.0f, 1e-3f) << "left behind: " << key(i);
}

TEST_F(PianoTest, TheTuneButtonTogglesAndTheCloseButtonStopsItAndSendsThePianoBack) {
    lessonsDone();
    openPlayArea();
    bringPiano();
    auto& tune = *object("Piano Tune").getComponent<PianoMusics>();
    tap("Piano Tune");
    EXPECT_TRUE(tune.audioSource->isPlaying());
    tap("Piano Tune");
    EXPECT_FALSE(tune.audioSource->isPlaying());
    // Leaves the tune playing, so that the close button has something to stop.
    tap("Piano Tune");
    tap("Piano Close");
    EXPECT_FALSE(tune.audioSource->isPlaying());
    EXPECT_FALSE(shown("Piano In Front"));
    EXPECT_TRUE(shown("Piano In Back"));
    // The tune the close button cut short starts again with the next tap.
    bringPiano();
    // A single tap must be enough: had closing left the toggle on, this tap would switch it off
    // instead.
    tap("Piano Tune");
    EXPECT_TRUE(tune.audioSource->isPlaying());
}

}  // namespace playarea_piano_test
}  // namespace game::test
