// A visit to the wardrobe: the categories, the counted pieces and the camera button with its
// analytics, a piece behind the video lock, and the first play's lesson.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/AnalyticsService.h"
#include "game/services/RewardedAdAdapter.h"
#include "support/GrownUp.h"
#include "tests/game/rooms/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace wardrobe_visit_test {

namespace GC = GameConstants;

// Adds analytics to the wardrobe fixture. Lessons are not marked done here, since the last two
// tests need them open; the others mark them before opening the room.
class WardrobeVisitTest : public WardrobeFixture {
  protected:
    // The analytics service is shared between tests, so it is emptied and started again before
    // each one.
    void SetUp() override {
        WardrobeFixture::SetUp();
        AnalyticsService::get().resetForTests();
        AnalyticsService::get().start();
    }
    // Keeps the events that name a chosen piece and leaves out whatever else the service has sent.
    std::vector<std::string> wardrobeEvents() {
        std::vector<std::string> found;
        for (const std::string& e : AnalyticsService::get().sentEvents())
            if (e.find("_SELECTED_") != std::string::npos) found.push_back(e);
        return found;
    }
};

// Bar 0 is shown at the start, so 7 and then 2 both force a change. After each tap all nine bars
// and glows are checked, which also catches an earlier bar left open.
TEST_F(WardrobeVisitTest, ACategoryIconShowsItsBarAndGlowAlone) {
    markLessonsDone();
    openWardrobe();
    DressUpManager& w = wardrobe();
    ASSERT_EQ(w.bars.size(), 9u);
    EXPECT_TRUE(w.bars[0]->activeSelf());
    for (size_t shown : {size_t{7}, size_t{2}}) {
        eng::test::tap(*engine, *w.selectionIcons[shown]);
        frames(1);
        for (size_t i = 0; i < w.bars.size(); ++i) {
            EXPECT_EQ(w.bars[i]->activeSelf(), i == shown) << i;
            EXPECT_EQ(w.glowButtons[i]->activeSelf(), i == shown) << i;
        }
    }
}

// The count runs dress 1, glasses 2, wings 3, accessories 4, hairs 5, eyes 6. The pants tap adds
// nothing under the long dress, and removing the eyes neither adds nor subtracts, so the brows
// make 7 and bring the camera button.
TEST_F(WardrobeVisitTest, TheSeventhPieceShowsTheCameraWhichReportsEveryWornBar) {
    markLessonsDone();
    openWardrobe();
    DressUpManager& w = wardrobe();
    choose(Slot::Dress, 1);  // a long dress, so the pants tap below is ignored
    choose(Slot::Pant, 2);
    choose(Slot::Glasses, 3);
    choose(Slot::Wings, 1);
    choose(Slot::Assesories, 2);
    choose(Slot::Hairs, 4);
    choose(Slot::Eyes, 1);
    EXPECT_EQ(w.dressSelectCounter, 6);
    EXPECT_FALSE(w.nextCamButton->activeSelf());
    remove(Slot::Eyes);  // a removal is no application
    choose(Slot::EyeBrows, 5);
    EXPECT_EQ(w.dressSelectCounter, 7);
    EXPECT_TRUE(w.nextCamButton->activeSelf());
    EXPECT_TRUE(w.backButton->activeSelf());

    eng::test::tap(*engine, *w.nextCamButton);
    frames(1);
    EXPECT_FALSE(w.backButton->activeSelf());
    std::vector<std::string> sent = wardrobeEvents();
    // Sorting both sides the same way keeps the order in which the bars report out of the
    // comparison.
    std::sort(sent.begin(), sent.end());
    const std::string g = std::string(GC::ANALYTICS_GameName) + ":Dresseup:";
    EXPECT_EQ(sent, (std::vector<std::string>{
                        g + "ASSESORIES:ASSESORIES_SELECTED_2", g + "DRESSES:DRESS_SELECTED_1",
                        g + "EYE_BROWS:EYE_BROWS_SELECTED_5", g + "GLASSES:GLASSES_SELECTED_3",
                        g + "HAIRS:HAIRS_SELECTED_4", g + "WINGS:WING_SELECTED_1"}))
        << "no event from the pants, shirt and eyes bars, whose markers are on remove";
}

TEST_F(WardrobeVisitTest, TheCounterStartsAgainOnEveryVisit) {
    markLessonsDone();
    openWardrobe();
    // The taps go 0, 1, 2, 0, 1, 2, 0: seven applications of three pieces, so putting a piece on
    // again counts as well.
    for (int i = 0; i < 7; ++i) choose(Slot::Hairs, i % 3);
    EXPECT_TRUE(wardrobe().nextCamButton->activeSelf());
    openWardrobe();
    EXPECT_EQ(wardrobe().dressSelectCounter, 0);
    EXPECT_FALSE(wardrobe().nextCamButton->activeSelf());
}

// The tap on dress 14 must stop at the offer, with flag and counter still 0. The reward then
// unlocks the piece, puts it on and counts it in one go. What is stored is the worn dress, not the
// unlock.
TEST_F(WardrobeVisitTest, AVideoPieceOffersTheVideoAndItsRewardPutsItOnForThisVisitOnly) {
    markLessonsDone();
    openWardrobe();
    DressUp& locked = piece(Slot::Dress, 14);
    ASSERT_TRUE(locked.isLocked());
    choose(Slot::Dress, 14);
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine)) << "a grown-up is asked first";
    EXPECT_TRUE(hud().watchVideoDialogue->activeInHierarchy());
    EXPECT_EQ(worn(Slot::Dress), 0);
    EXPECT_EQ(wardrobe().dressSelectCounter, 0);

    // The adapter's event is raised directly, so no ad network takes part.
    locked.getComponent<RewardedAdAdapter>()->OnRewardComplete.invoke();
    EXPECT_FALSE(locked.isLocked());
    EXPECT_EQ(worn(Slot::Dress), 1);
    EXPECT_EQ(index(Slot::Dress), 14);
    EXPECT_EQ(wardrobe().dressSelectCounter, 1);

    openWardrobe();
    EXPECT_TRUE(piece(Slot::Dress, 14).isLocked()) << "the lock is back on the next visit";
    EXPECT_TRUE(markerOn(Slot::Dress, 14)) << "and the dress is still worn";
}

// The hand appears about a second after opening and points at dress 0, yet choosing dress 2 ends
// the lesson just as well and stores both lesson flags.
TEST_F(WardrobeVisitTest, TheFirstPlaysHandShowsAPieceAndTheFirstPieceEndsTheLessons) {
    openWardrobe();
    seconds(1.1f);
    EXPECT_EQ(store.getInt(std::string(GC::isCharacterSelectionTutorialStart), 0), 1);
    ASSERT_TRUE(hud().hand->activeSelf());
    EXPECT_NEAR(hud().hand->transform().position().x,
                piece(Slot::Dress, 0).transform().position().x, 1e-3f);

    choose(Slot::Dress, 2);
    EXPECT_FALSE(hud().hand->activeSelf());
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimeDressupTutorialRun), 0), 1);
    EXPECT_EQ(store.getInt(std::string(GC::isAllTutorialRun), 0), 1);
    // The tenth of a second on top carries the clock past the moment the hand is due back.
    seconds(DressUpManager::kHandBackSeconds + 0.1f);
    EXPECT_TRUE(hud().hand->activeSelf()) << "back, on the next category";
    EXPECT_NEAR(hud().hand->transform().position().x,
                wardrobe().selectionIcons[1]->transform().position().x, 1e-3f);
}

// The piece is chosen before the hand's first appearance is due, so the pending lesson has to
// notice that it is already over.
TEST_F(WardrobeVisitTest, APieceBeforeTheHandComesStillEndsTheLessonsAndNoHandFollows) {
    openWardrobe();
    choose(Slot::Hairs, 1);  // within the first second
    EXPECT_EQ(store.getInt(std::string(GC::isAllTutorialRun), 0), 1);
    seconds(2.0f);
    // This fails only if the hand is active and also at the first dress; a hand shown at another
    // place would pass.
    EXPECT_FALSE(hud().hand->activeSelf() && hud().hand->transform().position().x ==
                                                 piece(Slot::Dress, 0).transform().position().x)
        << "the lesson's hand does not come back to the first dress";
}

}  // namespace wardrobe_visit_test
}  // namespace game::test
