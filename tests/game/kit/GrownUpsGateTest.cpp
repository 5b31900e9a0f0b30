// The grown-ups' gate in front of everything that leaves the game or asks for a video: each path
// waits behind it, a wrong answer (or a tap beside it) lets nothing through, and only the right
// answer does, on the real scenes.
#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "game/framework/UiManager.h"
#include "game/kit/GrownUpsGate.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "support/GrownUp.h"
#include "tests/game/frontend/splash/SplashAndMenuFixture.h"

namespace game {
namespace grown_ups_gate_test {

// Adds to the splash and menu fixture what the gate's tests need: repeatable random numbers, the
// HUD and a locked piece of the active scene, and a key that is sure to be wrong. The helpers
// search at the time of the call, so they stay usable after nextLaunch has replaced the engine.
class GrownUpsGateTest : public SplashAndMenuFixture {
  protected:
    void SetUp() override {
        SplashAndMenuFixture::SetUp();
        // nextLaunch calls this override too, so every relaunch starts from the same seed and a
        // failure can be repeated.
        engine->random().seed(7);
    }
    // For scenes that hold a UiManager only, since the result is dereferenced without a check.
    // Inactive objects are searched as well.
    UiManager& hud() {
        UiManager* found = nullptr;
        for (eng::GameObject* root : engine->scenes().activeScene()->rootObjects())
            if (auto* ui = root->getComponentInChildren<UiManager>(true)) found = ui;
        return *found;
    }
    /// The first video piece of the wardrobe that is still locked (its row need not show: its
    /// button's action is what a tap on it runs).
    DressUp* lockedPiece() {
        for (eng::GameObject* root : engine->scenes().activeScene()->rootObjects())
            for (DressUp* piece : root->getComponentsInChildren<DressUp>(true))
                if (piece->isLocked()) return piece;
        return nullptr;
    }
    /// A key that cannot begin the answer showing.
    static int wrongKey() {
        // The gate must be open, as its instance is read here. For an answer of 130 the first
        // digit is 1, so key 0 is returned; key 1 would be returned only for an answer starting
        // with 0.
        const char first = std::to_string(GrownUpsGate::instance->answer())[0];
        return first == '0' ? 1 : 0;
    }
};

// The loop calls open once, then ask twice in the same scene, so ask must work again after a
// refused answer. done only looks and is called before and after each answer.
struct GuardedPath {
    const char* what;
    std::function<void()> open;  // the scene, as a child finds it
    std::function<void()> ask;   // the child's tap that asks for it
    std::function<bool()> done;  // whether it went ahead
};

TEST_F(GrownUpsGateTest, EveryGuardedPathGoesAheadOnlyOnTheRightAnswer) {
    auto menu = [this] {
        // With the policy accepted, its question does not stand over the menu. The path for that
        // question's own link leaves this out on purpose.
        setInt(C::privacyPolicy, 1);
        open(std::string(C::Main_Menu_SN));
        seconds(1.4f);
    };
    // Any link counts, because SetUp resets the platform and each path therefore starts with an
    // empty list.
    auto linkOpened = [this] { return !openedLinks().empty(); };
    auto room = [this](Literal scene) {
        // The returned function runs long after this call has ended, so it keeps its own copy of
        // scene.
        return [this, scene] {
            returningChild();
            open(std::string(scene));
            seconds(1.0f);
        };
    };
    auto videoOffered = [this] { return hud().watchVideoDialogue->activeInHierarchy(); };
    const GuardedPath paths[] = {
        {"more games", menu, [this] { tapOn("More Games Button"); }, linkOpened},
        {"privacy policy", menu, [this] { tapOn("Privacy Button"); }, linkOpened},
        {"rate us",
         [this, menu] {
             // Written inside open because the loop empties the store just before calling it; set
             // any earlier, the value would be lost.
             setInt(C::ISRateUSButtonClicked, 1);
             menu();
         },
         [this] { tapOn("Rate Us Button"); }, linkOpened},
        {"the privacy question's link",
         [this] {
             open(std::string(C::Main_Menu_SN));
             seconds(0.5f);
         },
         [this] { tapOn("Privacy Policy Link"); }, linkOpened},
        {"settings", menu, [this] { tapOn("Settings Button"); },
         [this] { return shown("Settings Veil"); }},
        {"the star counter's plus", room(C::Bath_SN), [this] { tapOn("Plus"); },
         [this] { return hud().moreStarsWatchVideo->activeInHierarchy(); }},
        {"the video shower", room(C::Bath_SN), [this] { tapOn("Video Shower"); }, videoOffered},
        {"a wardrobe video lock", room(C::Dressup_SN),
         [this] {
             // With no locked piece nothing is asked, and the check in the loop that the gate is
             // open then fails.
             if (DressUp* piece = lockedPiece()) piece->clickOnAsset();
         },
         videoOffered},
    };
    for (const GuardedPath& path : paths) {
        SCOPED_TRACE(path.what);
        // nextLaunch keeps the saved values, so the store is emptied after it. Assigning a new
        // value leaves the store at the same address, and the pointer given to PreferenceStore in
        // SetUp stays good.
        nextLaunch();
        store = eng::MemoryStore();
        path.open();
        path.ask();
        ASSERT_TRUE(GrownUpsGate::isOpen());
        EXPECT_FALSE(path.done()) << "nothing before the answer";

        eng::test::tap(*engine, *GrownUpsGate::instance->key(wrongKey()));
        EXPECT_FALSE(GrownUpsGate::isOpen()) << "a wrong key closes the gate";
        // The same wait as after the right answer, so a link or dialog that came late would be
        // noticed here too.
        seconds(0.7f);
        EXPECT_FALSE(path.done()) << "a wrong answer lets nothing through";

        path.ask();
        // Compared as a difference, so passes counted on earlier paths do not matter.
        const int passes = GrownUpsGate::passes();
        ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
        EXPECT_FALSE(GrownUpsGate::isOpen());
        EXPECT_EQ(GrownUpsGate::passes(), passes + 1);
        seconds(0.7f);
        EXPECT_TRUE(path.done()) << "the right answer lets it through";
    }
}

TEST_F(GrownUpsGateTest, ATapBesideThePanelOrOnTheCrossClosesItAndPlayGoesOn) {
    // One counter serves all three ways of closing the gate, so a single errand let through by any
    // of them shows at the end.
    int errands = 0;
    auto errand = [&errands] { ++errands; };
    open(std::string(C::Main_Menu_SN));
    const float timeScale = engine->time().timeScale();

    GrownUpsGate::ask(errand);
    EXPECT_EQ(engine->time().timeScale(), timeScale) << "the gate never pauses the game";
    eng::test::tap(*engine, eng::test::canvasToScreen({-850.0f, -450.0f}));
    EXPECT_FALSE(GrownUpsGate::isOpen()) << "a tap beside the panel";

    GrownUpsGate::ask(errand);
    eng::test::tap(*engine, *GrownUpsGate::instance->closeButton());
    EXPECT_FALSE(GrownUpsGate::isOpen()) << "the cross";

    // The first of two keys right, the second wrong: still nothing.
    GrownUpsGate::ask(errand);
    // Read after the latest ask, since each ask may put a new question.
    const std::string answer = std::to_string(GrownUpsGate::instance->answer());
    eng::test::tap(*engine, *GrownUpsGate::instance->key(answer[0] - '0'));
    EXPECT_TRUE(GrownUpsGate::isOpen()) << "one right key waits for the next";
    // One more than the right digit, with 9 wrapping round to 0. For 130 the keys are 1, which is
    // right, and then (3 + 1) % 10 = 4, which is wrong.
    eng::test::tap(*engine, *GrownUpsGate::instance->key((answer[1] - '0' + 1) % 10));
    EXPECT_FALSE(GrownUpsGate::isOpen());
    EXPECT_EQ(errands, 0);
}

TEST_F(GrownUpsGateTest, TheQuestionVariesIsWrittenInWordsAndAlwaysNeedsThreeKeys) {
    open(std::string(C::Main_Menu_SN));
    // A word's place times ten is its value, so "thirty" at index 3 is worth 30.
    const char* words[] = {"zero",  "ten",   "twenty",  "thirty", "forty",
                           "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::set<std::string> questions;
    for (int i = 0; i < 20; ++i) {
        // Each round asks again while the last question is still showing, and must get a question
        // of its own. The empty errand is never run, as no answer is given.
        GrownUpsGate::ask({});
        const GrownUpsGate& gate = *GrownUpsGate::instance;
        questions.insert(gate.question());
        EXPECT_GE(gate.answer(), 100) << gate.question();
        EXPECT_LE(gate.answer(), 180) << gate.question();
        int sum = 0;
        // Works the sum out from the words alone: "sixty" and "seventy" give 130. The leading
        // space matches whole words from their start, and searching on from at + 1 counts a word
        // that comes twice, so "fifty" and "fifty" give 100.
        for (int n = 0; n < 10; ++n)
            for (size_t at = gate.question().find(std::string(" ") + words[n]);
                 at != std::string::npos;
                 at = gate.question().find(std::string(" ") + words[n], at + 1))
                sum += 10 * n;
        EXPECT_EQ(sum, gate.answer()) << gate.question();
        EXPECT_EQ(gate.question().find_first_of("0123456789"), std::string::npos)
            << "no digits to copy";
    }
    // Repeats are allowed among the twenty draws; five different questions are enough to show that
    // they vary.
    EXPECT_GE(questions.size(), 5u);
}

}  // namespace grown_ups_gate_test
}  // namespace game
