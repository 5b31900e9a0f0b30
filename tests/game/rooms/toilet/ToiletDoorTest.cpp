// The door: closed by a tap, the unicorn humming behind it while the meter fills in steps, then
// open, the unicorn standing beside the toilet, the stars and the flush; the first visit's hand.
#include <gtest/gtest.h>

#include "tests/game/rooms/toilet/ToiletFixture.h"

namespace game::test {
namespace toilet_door_test {

namespace GC = GameConstants;
using Door = ToiletFillBar;

// Follows one use of the toilet from the tap that closes the door to the unicorn standing up, and
// the cases where that run is refused or cut short. Closing starts a timed sequence: the unicorn
// sits, the meter rises step by step, the door opens, and only after that come standing, stars and
// flush. The waits are built from the door's own timing constants, so they move with them. Visit
// flags and the starting meter must be stored before the room opens.
class ToiletDoorTest : public ToiletFixture {
  protected:
    // Names one step of the first visit's lesson; the flag for the whole lesson is stored under
    // the bare key.
    std::string key(Literal suffix) {
        return GC::subStepKey(GC::isFirstTimeToiletTutorialRun, suffix);
    }
};

TEST_F(ToiletDoorTest, AMeterOfATwoFifthRisesSixteenTimesThenTheUnicornStandsAndIsPaid) {
    markVisited();
    store.setInt(std::string(GC::isAllTutorialRun), 1);
    setMeter(0.2f);
    openToilet();
    const int before = stars();
    // The marker's position is taken up front as the place where the unicorn must end up.
    const eng::Vec3 standing = scene().find("Unicorn Standing")->transform().position();

    tapDoor();
    EXPECT_TRUE(door().isDoorClose);
    EXPECT_TRUE(humming());
    // The gate's state is read a frame after the tap, while the closed flag and the humming are
    // checked at once.
    frames(1);
    EXPECT_EQ(gate(), GC::gateClose);
    seconds(Door::kStepSeconds);
    EXPECT_EQ(pose(), GC::PooAnim);
    EXPECT_NEAR(meter(), 0.2f, 0.01f) << "nothing rises before the unicorn has sat a second";

    // Sixteen rises, one each 0.35 s; a second tap on the closed door changes nothing.
    seconds(Door::kStepSeconds);
    // The first rise has just happened, so taking one off gives the level the counting starts
    // from.
    const float saved = meter() - Door::kRise;
    int rises = 0;
    // Each pass expects the meter one rise above the last level, and half a rise is enough to tell
    // a step from rounding. The loop ends at the first wait that brings no rise: from 0.2 to 1.0
    // in steps of 0.05 that is after 0.8 / 0.05 = 16.
    for (float last = saved; meter() > last + Door::kRise / 2; last += Door::kRise) {
        ++rises;
        if (rises == 5) tapDoor();
        seconds(Door::kRiseSeconds);
    }
    EXPECT_EQ(rises, 16);
    EXPECT_EQ(gate(), GC::gateOpen);
    EXPECT_FALSE(humming());
    EXPECT_EQ(stars(), before) << "the unicorn gets up a second after the door opens";

    // Two waits in a row: the pause after the door opens, then the time the unicorn takes to
    // stand.
    seconds(Door::kStepSeconds + Door::kStandSeconds);
    EXPECT_TRUE(unicorn().isCharacterStand);
    EXPECT_EQ(pose(), GC::playStandingAnim);
    EXPECT_NEAR(unicorn().transform().position().x, standing.x, 1e-3f);
    EXPECT_NEAR(unicorn().transform().position().y, standing.y, 1e-3f);
    EXPECT_EQ(stars(), before + economy().numberOfStarsToAdded);
    EXPECT_TRUE(toilet().flushToilet->isPlaying());
    // Both the legs and the unicorn must show the same character, so each leg's picture is
    // compared with the one for the selected number.
    for (const auto& leg : toilet().legImages)
        EXPECT_EQ(leg->sprite.path(),
                  toilet().legsOfCharacter[toilet().selectedCharacterNumber].path());
    EXPECT_TRUE(unicorn().buble->activeSelf()) << "the bubble suggests the hand wash";
    seconds(5.0f);
    EXPECT_EQ(pose(), GC::playStandingAnim) << "it keeps standing while the room is open";
}

TEST_F(ToiletDoorTest, TheFirstUseStoresTheVisitAndTheHandGoes) {
    openToilet();
    seconds(1.0f);
    EXPECT_TRUE(hud().hand->activeSelf()) << "the first visit's hand points at the door";
    const eng::Vec3 hand = hud().hand->transform().position();
    const eng::Vec3 door = toilet().gatePosition1->transform().position();
    EXPECT_NEAR(hand.x, door.x, 1e-3f);
    EXPECT_NEAR(hand.y, door.y, 1e-3f);
    // Hand and finger are alternatives: the first visit shows the hand, later ones the finger.
    EXPECT_FALSE(scene().find("Door Finger")->activeSelf());

    tapDoor();
    EXPECT_FALSE(hud().hand->activeSelf());
    // Covers the closing and the second of sitting, with a little over, so the lesson's steps have
    // been stored.
    seconds(2.0f * Door::kStepSeconds + 0.1f);
    for (Literal suffix : {GC::SubStep::ToiletPos, GC::SubStep::DoubleZero})
        EXPECT_EQ(store.getInt(key(suffix), 0), 1) << suffix;
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimeToiletTutorialRun), 0), 1);
    EXPECT_TRUE(hud().starTrailTutorial->activeSelf()) << "stars lead to the toilet meter";

    // Twenty rises fill even an empty meter; the extra three seconds cover sitting down and
    // getting up.
    seconds(20 * Door::kRiseSeconds + 3.0f);
    EXPECT_FALSE(hud().starTrailTutorial->activeSelf());
    // Half a rise of slack accepts rounding but not a missing step.
    EXPECT_GE(meter(), 1.0f - Door::kRise / 2);
}

TEST_F(ToiletDoorTest, ALaterVisitShowsTheFingerAndNoHand) {
    markVisited();
    openToilet();
    seconds(1.5f);
    EXPECT_FALSE(hud().hand->activeSelf());
    EXPECT_TRUE(scene().find("Door Finger")->activeSelf());
    tapDoor();
    frames(40);
    EXPECT_FALSE(scene().find("Door Finger")->activeSelf()) << "it goes with the closing door";
    seconds(12.0f);
    // The last check only counts once the door has opened again, which a standing unicorn proves.
    ASSERT_TRUE(unicorn().isCharacterStand);
    EXPECT_FALSE(scene().find("Door Finger")->activeSelf()) << "nor comes back when it opens";
}

TEST_F(ToiletDoorTest, TheDoorStaysOpenForAFullMeterAndAfterItsOneClosing) {
    struct Case {
        const char* what;
        float meter;
        bool usedBefore;  // the door closed once already in this visit
    };
    // 0.9 needs only about two rises, so the first use is over well within the ten seconds below.
    for (const Case& c : {Case{"a full meter", 1.0f, false}, Case{"once a visit", 0.9f, true}}) {
        SCOPED_TRACE(c.what);
        restart();
        markVisited();
        setMeter(c.meter);
        openToilet();
        if (c.usedBefore) {
            tapDoor();
            seconds(10.0f);
            ASSERT_TRUE(unicorn().isCharacterStand);
        }
        // Read after the first use, which pays; only stars from the second tap would show as a
        // difference.
        const int paid = stars();
        tapDoor();
        seconds(3.0f);
        EXPECT_NE(gate(), GC::gateClose);
        EXPECT_FALSE(humming());
        EXPECT_EQ(stars(), paid);
        // The flag stays true after a use although the gate is open again, so it records that the
        // door has been closed in this visit, not where it stands now.
        EXPECT_EQ(door().isDoorClose, c.usedBefore);
    }
}

TEST_F(ToiletDoorTest, OpeningTheDoorEarlyEndsTheVisitWithoutStars) {
    markVisited();
    setMeter(0.2f);
    openToilet();
    const int before = stars();
    tapDoor();
    seconds(3.0f);
    const float reached = meter();
    // Called directly, since a tap on a closed door does nothing.
    door().doorIsOpened();
    frames(1);
    EXPECT_FALSE(humming());
    EXPECT_EQ(gate(), GC::gateOpen);
    EXPECT_EQ(pose(), GC::IdleAnim);
    // Long enough for the remaining rises, at most 16 x 0.35 = 5.6 s, so a sequence still running
    // would show up in the meter or the stars.
    seconds(10.0f);
    EXPECT_FLOAT_EQ(meter(), reached);
    EXPECT_EQ(stars(), before);
    EXPECT_FALSE(unicorn().isCharacterStand);
    // Every particle effect of the door must have stopped too, not just the sound.
    for (const auto& ps : door().ps) EXPECT_FALSE(ps->isEmitting());
}

}  // namespace toilet_door_test
}  // namespace game::test
