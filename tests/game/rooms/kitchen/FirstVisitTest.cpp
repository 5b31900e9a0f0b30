// The first visit: the feeding bottle on the only plate, the hand, the tissue, the stars.
#include "game/rooms/kitchen/Feeder.h"
#include "tests/game/rooms/kitchen/KitchenFixture.h"

namespace game::test {
namespace {

// Plays the kitchen from its opening to the first payment and checks what is on show at each
// stage. A store with no tutorial keys makes the visit a first one, so whatever a test wants
// remembered must be stored before openKitchen(). The bottle fills the meter and leaves dirt on
// the face; the wipe removes it, pays the stars and brings out the other plates with the shop
// button.
class FirstVisitTest : public KitchenFixture {};

TEST_F(FirstVisitTest, OnlyTheFeederPlateShowsAndTheHandLeadsToTheMouth) {
    openKitchen();
    EXPECT_TRUE(plate(0).gameObject().activeInHierarchy());
    for (size_t i = 1; i < kitchen().plates.size(); ++i)
        EXPECT_FALSE(plate(i).gameObject().activeInHierarchy()) << "plate " << i;
    EXPECT_FALSE(kitchen().shopButton->activeSelf());
    EXPECT_TRUE(hud().isTutorialOn);
    EXPECT_TRUE(hud().hand->activeSelf());
    ASSERT_NE(scene().find("Feeder"), nullptr);
}

TEST_F(FirstVisitTest, TheFeederFillsTheMeterInTenthsPaysNothingAndTheWipedFacePays) {
    openKitchen();
    // Both later checks measure from this balance: equal after the bottle, numberOfStarsToAdded
    // higher after the wipe.
    const int stars = economy().GET_SET_STARS_VALUE();
    feed(*scene().find("Feeder"));
    EXPECT_EQ(state(), GC::playFeederAnim);
    EXPECT_TRUE(unicorn().isEating);
    EXPECT_TRUE(scene().find("Task Bar")->activeSelf());
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimeFeederTutorialRun), 0), 1);
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimeKitchenTutorialRun), 0), 1);
    // Nine sips of 0.1, one each half second.
    for (int sip = 1; sip <= 9; ++sip) {
        // The first sip has landed by the time feed() returns, so the check comes before the wait:
        // 0.1 at sip 1, 0.9 at sip 9.
        EXPECT_NEAR(meter(), 0.1f * sip, 1e-4f) << "sip " << sip;
        seconds(Feeder::kSipSeconds);
    }
    // The last wait above would leave room for a tenth sip; the narrow band proves that none came.
    EXPECT_GT(meter(), 0.9f);
    EXPECT_LT(meter(), 0.91f);
    EXPECT_EQ(scene().find("Feeder"), nullptr);
    EXPECT_FALSE(unicorn().isEating);
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), stars);
    EXPECT_EQ(touchHub().foodCounter, 0);  // the feeder's own step counted nothing
    EXPECT_EQ(store.getInt(GC::towelSubStepKey(GC::SubStep::After_Tissue), 0), 1);
    EXPECT_TRUE(hud().hand->activeSelf());  // pointing at the tissue
    EXPECT_FALSE(plate(1).gameObject().activeInHierarchy());
    seconds(1.0f);
    EXPECT_FALSE(scene().find("Task Bar")->activeSelf());  // the 5 s bar is over

    wipe(3);
    // The wipe adds 0.2 in all to the bottle's 0.9, so about 1.1 is expected: the meter is not cut
    // off at 1.
    EXPECT_NEAR(meter(), 0.9f + 0.2f, 1e-3f);
    EXPECT_FALSE(unicorn().isDirtOn);
    EXPECT_EQ(economy().GET_SET_STARS_VALUE(), stars + economy().numberOfStarsToAdded);
    for (size_t i = 0; i < kitchen().plates.size(); ++i)
        EXPECT_TRUE(plate(i).gameObject().activeInHierarchy()) << "plate " << i;
    EXPECT_TRUE(kitchen().shopButton->activeSelf());
    EXPECT_EQ(
        store.getInt(GC::subStepKey(GC::isFirstTimeFeederTutorialRun, GC::SubStep::Clean_Dirt), 0),
        1);
}

TEST_F(FirstVisitTest, ALaterVisitShowsEveryPlateAndTheShopButton) {
    markFirstVisitDone();
    openKitchen();
    for (size_t i = 0; i < kitchen().plates.size(); ++i) {
        EXPECT_TRUE(plate(i).gameObject().activeInHierarchy()) << "plate " << i;
        EXPECT_TRUE(plate(i).plusSign->activeInHierarchy()) << "plate " << i;
    }
    EXPECT_TRUE(kitchen().shopButton->activeSelf());
    EXPECT_FALSE(hud().isTutorialOn);
}

}  // namespace
}  // namespace game::test
