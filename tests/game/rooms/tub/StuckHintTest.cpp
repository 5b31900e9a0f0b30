// The hand that comes back to a child who stops bathing: the soap, the shower, the towel, each
// while its pass is to do; gone at a touch, kept away by dialogs, the shop and lesson hands.
#include <gtest/gtest.h>

#include "game/kit/GrownUpsGate.h"
#include "game/kit/StuckHint.h"
#include "tests/game/rooms/tub/TubFixture.h"

namespace game::test {
namespace tub_stuck_hint_test {

class TubStuckHintTest : public TubFixture {
  protected:
    /// A returning child's bath, the room's own pointer at the soap sent away by a first try.
    void openLaterBath() {
        markLessonsDone();
        storeSoaps(SoapNumber::ONE, 2);
        openTub();
        press(shelfSoap(0).gameObject());
        release();
        seconds(1.0f);
        ASSERT_FALSE(hud().hand->activeSelf());
    }
    StuckHint& hint() { return *tub().getComponent<StuckHint>(); }
    /// The hint shows step, the hand stands on place and the sound plays.
    void expectHintAt(const char* step, const eng::Ref<eng::GameObject>& place) {
        ASSERT_TRUE(hint().showing()) << step;
        EXPECT_EQ(hint().shownStep(), step);
        ASSERT_TRUE(hud().hand->activeInHierarchy()) << step;
        eng::Vec3 hand = hud().hand->transform().position();
        eng::Vec3 want = place->transform().position();
        EXPECT_NEAR(hand.x, want.x, 1e-3f) << step;
        EXPECT_NEAR(hand.y, want.y, 1e-3f) << step;
        EXPECT_TRUE(hint().sound->isPlaying()) << step;
    }
    void expectNoHint(const char* why) {
        EXPECT_FALSE(hint().showing()) << why;
        EXPECT_FALSE(hud().hand->activeSelf()) << why;
    }
    void tapEmptyWall() {
        eng::test::press(*engine, at({-300.0f, 250.0f}));
        eng::test::release(*engine, at({-300.0f, 250.0f}));
    }
};

TEST_F(TubStuckHintTest, AfterEightQuietSecondsTheHandShowsEachPassInTurn) {
    openLaterBath();  // a second has passed since the touch
    seconds(6.0f);
    expectNoHint("too soon");
    seconds(1.5f);
    expectHintAt("soap", tub().soapPos);

    // The soap pass is made: the hand leaves the soap, and next time shows the shower.
    rubWith(shelfSoap(0).gameObject());
    ASSERT_GE(tub().soapBarStatus, TubManager::kFullPass);
    expectNoHint("the soap was taken");
    seconds(8.5f);
    expectHintAt("shower", tub().showerPos);

    // The lather is washed off and the unicorn is wet: the towel is next.
    for (auto& spot : tub().bubles) spot->setAlpha(0.0f);
    unicorn().isWaterLayerOn = true;
    frames(1);
    expectNoHint("the shower pass is done");
    seconds(8.5f);
    expectHintAt("towel", tub().towelPos);

    // Dry: nothing is left to show.
    unicorn().isWaterLayerOn = false;
    seconds(10.0f);
    expectNoHint("every pass is done");
}

TEST_F(TubStuckHintTest, ATouchSendsTheHandAwayAndTheWaitStartsAgain) {
    openLaterBath();
    seconds(8.5f);
    ASSERT_TRUE(hint().showing());
    tapEmptyWall();
    expectNoHint("touched");
    seconds(7.0f);
    expectNoHint("the wait starts again at the touch");
    seconds(1.5f);
    expectHintAt("soap", tub().soapPos);
}

TEST_F(TubStuckHintTest, ItWaitsWhileADialogTheShopOrALessonHandShows) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the exit dialog", [this] { hud().showDialogue(hud().exitApp.get()); }},
        {"the shop", [this] { tub().tubShop->setActive(true); }},
        {"the grown-ups' gate", [] { GrownUpsGate::ask([] {}); }},
        {"a lesson hand",
         [this] {
             hud().DoOnturotial(tub().towelDrag1->transform(), tub().towelDrag2->transform());
         }},
        {"a room's pointer",
         [this] { hud().ActiveHandPointing(tub().towelPos->transform(), false); }},
    };
    for (const Case& c : cases) {
        restart();
        openLaterBath();
        c.open();
        seconds(12.0f);
        EXPECT_FALSE(hint().showing()) << c.what;
        EXPECT_FALSE(hint().sound->isPlaying()) << c.what;
    }
    // A dialog that opens over the hint sends it away, and leaves the dialog alone.
    restart();
    openLaterBath();
    seconds(8.5f);
    ASSERT_TRUE(hint().showing());
    hud().showDialogue(hud().exitApp.get());
    frames(1);
    expectNoHint("a dialog opened");
    EXPECT_TRUE(hud().exitApp->activeInHierarchy());
}

TEST_F(TubStuckHintTest, ALessonThatTakesTheHandKeepsIt) {
    openLaterBath();
    seconds(8.5f);
    ASSERT_TRUE(hint().showing());
    hud().DoOnturotial(tub().towelDrag1->transform(), tub().towelDrag2->transform());
    frames(1);
    EXPECT_FALSE(hint().showing());
    EXPECT_TRUE(hud().isTutorialOn);
    EXPECT_TRUE(hud().hand->activeSelf());
}

TEST_F(TubStuckHintTest, NoHintOnceTheBathHasPaid) {
    openLaterBath();
    hud().operationCompletedGiveStars(10, false);
    seconds(12.0f);
    expectNoHint("paid");
}

}  // namespace tub_stuck_hint_test
}  // namespace game::test
