// The dream strip: a sheep a second, each walking ten seconds with the next note of the cycle,
// popped by a tap for a note; the ground scrolling, growing and trimming; and at a full meter
// the sheep and the ground gone and the clock dropped in.
#include <cmath>
#include <set>

#include "game/rooms/bedroom/LambClick.h"
#include "tests/game/rooms/bedroom/BedroomFixture.h"

namespace game::test {
namespace bedroom_sheep_test {

class SheepTest : public BedroomFixture {
  protected:
    LambClick& lamb(size_t i) { return *sheep().lambs.at(i)->getComponent<LambClick>(); }
    int pieces() { return strip().parent->transform().childCount(); }
};

TEST_F(SheepTest, SheepComeOneASecondWalkTenSecondsAndCarryTheNotesInTurn) {
    openBedroom();
    switchLamp();
    EXPECT_EQ(sheep().lambs.size(), 1u) << "the first sheep comes at once";
    seconds(4.5f);
    ASSERT_EQ(sheep().lambs.size(), 5u);
    const size_t notes = sheep().musicSigns.size();
    ASSERT_GE(notes, 2u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lamb(i).musicSign->sprite.path(), sheep().musicSigns[i % notes].path()) << i;

    const eng::Vec3 goal = lamb(0).dest->transform().position();
    seconds(5.4f);  // the first is nearly across, and gone once its ten seconds are up
    EXPECT_LT(std::abs(lamb(0).transform().position().x - goal.x), 0.3f);
    EXPECT_EQ(sheep().lambs.size(), 10u);
    seconds(0.2f);
    EXPECT_EQ(sheep().lambs.size(), 10u) << "one gone, one come";
    seconds(1.0f);
    std::set<eng::GameObject*> alive;
    for (auto& o : sheep().lambs) alive.insert(o.get());
    EXPECT_EQ(alive.size(), sheep().lambs.size());
    EXPECT_LE(sheep().lambs.size(), 11u);
    EXPECT_GE(sheep().lambs.size(), 10u);
    EXPECT_EQ(sheep().parent->transform().childCount(), int(sheep().lambs.size()));
}

TEST_F(SheepTest, APoppedSheepSingsAndItsNoteWalksOnAlone) {
    openBedroom();
    switchLamp();
    seconds(4.0f);
    LambClick& first = lamb(0);
    const float x = first.transform().position().x;
    tap(*first.lamb);
    EXPECT_TRUE(first.isPoped);
    EXPECT_FALSE(first.lamb->activeSelf());
    EXPECT_FALSE(first.getComponent<eng::Image>()->enabled());
    EXPECT_TRUE(first.musicSign->gameObject().activeInHierarchy());
    EXPECT_TRUE(first.audioSource->isPlaying()) << "a note of the scale";
    EXPECT_TRUE(first.ps->isPlaying());
    seconds(1.0f);
    EXPECT_GT(first.transform().position().x, x) << "still walking";
    EXPECT_FALSE(handShown()) << "a pop ends the sheep hint";
}

TEST_F(SheepTest, TheGroundScrollsLeftGrowsEveryTwoSecondsAndDropsItsOldest) {
    openBedroom();
    const int given = int(strip().trackClones.size());
    const float x0 = strip().track->transform().position().x;
    switchLamp();
    EXPECT_EQ(int(strip().trackClones.size()), given + 1) << "a piece at once";
    const float x1 = strip().track->transform().position().x;
    frames(10);
    EXPECT_NEAR(strip().track->transform().position().x, x1 - 10 * RacingTrack::kStep, 1e-3f);
    EXPECT_LT(x1, x0);
    // A new piece starts where the last one ends.
    seconds(2.0f);
    auto& clones = strip().trackClones;
    ASSERT_EQ(int(clones.size()), given + 2);
    const eng::Vec3 end = clones[clones.size() - 2]->transform().child(0)->position();
    const eng::Vec3 start = clones.back()->transform().position();
    EXPECT_NEAR(start.x, end.x, 0.06f);
    EXPECT_NEAR(start.y, end.y, 1e-3f);
    EXPECT_NEAR(clones.back()->transform().localScale().y, RacingTrack::kPieceHeight, 1e-5f);

    seconds(6.6f);  // nearly nine seconds in: more than four pieces, so the oldest goes
    const int before = pieces();
    ASSERT_GT(before, RacingTrack::kKeptPieces);
    seconds(0.3f);
    EXPECT_EQ(pieces(), before - 1) << "one piece gone, none new yet";
}

TEST_F(SheepTest, AFullMeterTakesTheSheepAwayAndDropsTheClockToItsPlace) {
    openBedroom();
    switchLamp();
    seconds(kNightSeconds - 0.5f);
    EXPECT_FALSE(sheep().lambs.empty());
    eng::Image& face = *object("Clock Face").getComponent<eng::Image>();
    EXPECT_FALSE(face.raycastTarget);
    seconds(1.0f);
    EXPECT_TRUE(sheep().lambs.empty());
    EXPECT_FALSE(strip().isMoving);
    EXPECT_TRUE(strip().trackClones.empty());
    frames(1);
    EXPECT_EQ(pieces(), 0);
    EXPECT_EQ(sheep().parent->transform().childCount(), 0);
    EXPECT_FALSE(sheep().sleepMusic->isPlaying());
    EXPECT_FALSE(face.raycastTarget) << "not before it has landed";
    seconds(kClockArrives);
    EXPECT_NEAR(object("Clock").transform().position().y,
                sheep().clockPos->transform().position().y, 1e-3f);
    EXPECT_TRUE(face.raycastTarget);
    EXPECT_TRUE(handShown());
}

}  // namespace bedroom_sheep_test
}  // namespace game::test
