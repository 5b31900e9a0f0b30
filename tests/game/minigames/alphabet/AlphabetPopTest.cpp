// The alphabet game played through its scene: letters that rise faster as time passes and go
// away a second after the top, one pop each, the end that pays stars and keeps the best score,
// pause and continue, and the order the letters come in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/SqliteStore.h"
#include "game/framework/UiManager.h"
#include "tests/game/minigames/alphabet/AlphabetFixture.h"

namespace game::test {
namespace alphabet_pop_test {

using eng::GameObject;
using eng::Ref;

// Plays the alphabet game through its scene and checks what a child would see, hear and earn. Each
// test opens the game with a play time and a rise time in seconds, moves it on by frames and taps,
// then reads the manager's counters, dialogs and sounds, the engine's time scale or the stored
// values. Stored values have to be set before openGame, and tests that loop over cases restart and
// register the scenes again for each one. The last test replaces the fixture's store with one on
// disk.
class AlphabetPopTest : public AlphabetFixture {};

// Seconds from the spawn of the first letter after `after` until it reaches the top, and until
// it is gone.
struct Climb {
    // A rise of 0 means the top has not been reached yet, while life is overwritten on each frame
    // until the letter is gone.
    float rise = 0.0f, life = 0.0f;
};

TEST_F(AlphabetPopTest, LettersRiseFasterEachSecondAndGoASecondAfterTheTop) {
    struct Case {
        // The expected rise is 8 s less 0.07 s for each second played: 8 - 30 * 0.07 = 5.9 and 8 -
        // 59 * 0.07 = 3.87.
        float after, rise;
    };
    // A minute of play with letters that first take 8 s: 0.07 s quicker every second.
    for (Case c : {Case{0.0f, 8.0f}, Case{30.0f, 5.9f}, Case{59.0f, 3.87f}}) {
        SCOPED_TRACE(c.after);
        restart();
        registerScenes(engine->scenes());
        openGame(60.0f, 8.0f);
        // Spawns fall every 0.8 s; start just past a whole second so the letter measured
        // comes after that second's speed-up.
        seconds(c.after + 0.2f);
        GameObject& letter = nextLetter();
        // The Ref turns empty once the letter is destroyed, which ends the loop below; the plain
        // reference must not be used after that.
        Ref<GameObject> ref(&letter);
        const float top = game().destination->transform().position().y;
        Climb climb;
        // The limit of 20 s only stops a letter that never goes away from hanging the test, as the
        // longest life expected is 9 s.
        for (float t = 0.0f; ref && t < 20.0f; t += kFrame) {
            if (climb.rise == 0.0f && std::abs(ref->transform().position().y - top) < 1e-4f)
                climb.rise = t;
            frames(1);
            // The frame has just run, so its length is counted in: the last value written is the
            // time at the end of the frame that removed the letter.
            climb.life = t + kFrame;
        }
        EXPECT_NEAR(climb.rise, c.rise, 2 * kFrame);
        EXPECT_NEAR(climb.life, c.rise + 1.0f, 2 * kFrame);
    }
}

TEST_F(AlphabetPopTest, ALetterPopsOnceWithItsSoundItsNameAndDroplets) {
    openGame(60.0f, 8.0f);
    EXPECT_TRUE(game().musicAudioSource->isPlaying());
    GameObject& letter = nextLetter();
    waitUntilInSight(letter);
    auto* click = letter.getComponent<AlphabetClick>();
    tapOn(letter);
    EXPECT_EQ(game().alphabetPopCounter, 1);
    EXPECT_EQ(text(game().alphabetPopCounterText), "1");
    EXPECT_TRUE(click->isPopped());
    EXPECT_TRUE(click->popSound->isPlaying());
    EXPECT_TRUE(letter.getComponent<eng::AudioSource>()->isPlaying()) << "it says its name";
    EXPECT_FALSE(letter.getComponent<eng::AudioSource>()->clip.isEmpty());
    EXPECT_TRUE(click->ps2->isPlaying());
    // Only the picture is switched off. The letter object stays, because its own audio source is
    // still saying the name.
    EXPECT_FALSE(letter.transform().child(0)->gameObject().getComponent<eng::Image>()->enabled());

    // The same spot again, and the popped letter asked directly: still one.
    tapOn(letter);
    // Calling pop() directly goes round the touch handling, so the letter itself has to refuse a
    // second pop.
    click->pop();
    EXPECT_EQ(game().alphabetPopCounter, 1);
    // The empty sky counts nothing.
    eng::test::tap(*engine, eng::test::canvasToScreen({0.0f, 280.0f}));
    EXPECT_EQ(game().alphabetPopCounter, 1);
}

TEST_F(AlphabetPopTest, TheEndPaysAStarPerLetterAndKeepsOnlyAStrictlyHigherBest) {
    struct Case {
        // In storedBest, -1 means no best is stored beforehand; in keptBest, it means the key must
        // still be missing at the end.
        int storedBest, pops, keptBest;
    };
    const std::string best(GC::alphabetGameHighScore);
    for (Case c : {Case{-1, 0, -1}, Case{-1, 2, 2}, Case{3, 2, 3}, Case{2, 2, 2}, Case{1, 2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "best " << c.storedBest << ", pops " << c.pops);
        restart();
        registerScenes(engine->scenes());
        if (c.storedBest >= 0) store.setInt(best, c.storedBest);
        // Starting from 10 stars shows that the pay is added to the balance: two pops give 12.
        store.setInt(std::string(GC::starsValuePreference), 10);
        openGame(6.0f, 2.0f);
        popNext(c.pops);
        playToTheEnd();
        EXPECT_EQ(stars(), 10 + c.pops);
        if (c.keptBest < 0)
            EXPECT_FALSE(store.hasKey(best)) << "a score of 0 is never stored";
        else
            EXPECT_EQ(store.getInt(best, -1), c.keptBest);
        EXPECT_EQ(text(game().dialogueCounterText), std::to_string(c.pops));
        EXPECT_EQ(text(game().timerText), "0");
        EXPECT_FALSE(game().pauseButton->interactable());
    }
}

TEST_F(AlphabetPopTest, TheScoreDialogSwellsSettlesAndThenTheFanfarePlays) {
    openGame(2.0f, 1.5f);
    // playToTheEnd would run on past the swell, so the loop stops on the first frame after the end
    // and the times below count from there.
    for (int i = 0; i < 600 && !game().isGameOver(); ++i) frames(1);
    GameObject& dialog = *game().scoreDialogue;
    EXPECT_TRUE(dialog.activeInHierarchy());
    EXPECT_TRUE(dialog.transform().parent()->gameObject().activeInHierarchy()) << "its backdrop";
    seconds(0.3f);
    // The dialog is still moving here, hence the wide tolerance; by 0.62 s it rests at 0.8 and the
    // check can be strict.
    EXPECT_NEAR(dialog.transform().localScale().x, 0.9f, 0.02f);
    EXPECT_FALSE(game().celebrationSound->isPlaying());
    seconds(0.32f);
    EXPECT_NEAR(dialog.transform().localScale().x, 0.8f, 1e-3f);
    EXPECT_TRUE(game().celebrationSound->isPlaying());
}

TEST_F(AlphabetPopTest, PauseFreezesTheTimerAndTheLettersAndContinueGoesOnWhereItStopped) {
    openGame(60.0f, 8.0f);
    // The timer drops in whole seconds, so pausing at a half second keeps the tick away from both
    // the pause and the continue.
    seconds(5.5f);
    tapOn(object("Pause Button"));
    EXPECT_TRUE(game().pauseDialogue->activeInHierarchy());
    // Time stops only after the dialog has had a moment to open, so the timer and letters are read
    // after this wait.
    seconds(0.35f);
    ASSERT_EQ(timeScale(), 0.0f);
    const float timer = game().timerOfGame;
    const std::string shown = text(game().timerText);
    // The newest letter is used because it is far from the top and will outlive the second played
    // after continuing.
    GameObject& letter = *letters().back();
    const float y = letter.transform().position().y;
    const size_t count = letters().size();
    seconds(5.0f);
    EXPECT_EQ(game().timerOfGame, timer);
    EXPECT_EQ(text(game().timerText), shown);
    EXPECT_EQ(letter.transform().position().y, y);
    EXPECT_EQ(letters().size(), count);

    tapOn(object("Continue Button"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(game().pauseDialogue->activeInHierarchy());
    EXPECT_FALSE(game().pauseDialogue->transform().parent()->gameObject().activeInHierarchy());
    seconds(1.0f);
    EXPECT_EQ(game().timerOfGame, timer - 1.0f);
    EXPECT_GT(letter.transform().position().y, y);
}

TEST_F(AlphabetPopTest, ContinuingBeforeThePauseDialogHasOpenedLeavesTheGameRunning) {
    openGame(60.0f, 8.0f);
    seconds(2.0f);
    tapOn(object("Pause Button"));
    tapOn(object("Continue Button"));
    // A stop still pending from the pause would fall due within this second and freeze a game
    // whose dialog is already closed.
    seconds(1.0f);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(game().pauseDialogue->activeInHierarchy());
}

TEST_F(AlphabetPopTest, TheBackKeyWhilePausedOpensAndClosesTheExitDialogAndTheGameStaysPaused) {
    openGame(60.0f, 8.0f);
    seconds(2.0f);
    tapOn(object("Pause Button"));
    seconds(0.5f);
    ASSERT_EQ(timeScale(), 0.0f);
    eng::test::backKey(*engine);
    seconds(0.7f);
    GameObject& exit = object("Exit Dialog");
    EXPECT_TRUE(exit.activeInHierarchy());
    // The time scale is 0 here, so the dialog can reach full size only if its opening does not run
    // on scaled time.
    EXPECT_NEAR(exit.transform().localScale().x, 1.0f, 1e-3f) << "it opened with time stopped";
    // Continue belongs to the exit dialog; the pause dialog's button is named Continue Button.
    tapOn(object("Continue"));
    seconds(0.7f);
    EXPECT_FALSE(exit.activeInHierarchy());
    EXPECT_TRUE(game().pauseDialogue->activeInHierarchy());
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(AlphabetPopTest, LeavingWhilePausedReachesTheLivingRoomWithTheMetersUntouched) {
    store.setFloat(std::string(GC::tubValuePreference), 0.5f);
    openGame(60.0f, 8.0f);
    EXPECT_TRUE(game().uiManager->isMiniGame);
    seconds(3.0f);
    tapOn(object("Pause Button"));
    seconds(0.5f);
    tapOn(object("Pause Home Button"));
    // The time scale belongs to the engine and not to the scene, so a scale left at 0 would follow
    // the child into the next room.
    EXPECT_EQ(timeScale(), 1.0f);
    ASSERT_TRUE(pumpUntil(
        [&] { return engine->scenes().activeScene()->name() == std::string(GC::Living_Room_SN); }));
    EXPECT_FLOAT_EQ(store.getFloat(std::string(GC::tubValuePreference), 0.0f), 0.5f);
}

TEST_F(AlphabetPopTest, TheFirstPassIsAlphabeticalAndLaterOnesStartAtARandomLetter) {
    openGame(60.0f, 8.0f);
    // The last character of a letter object's name is the letter it shows.
    std::string order;
    while (!game().isGameOver()) order += nextLetter().name().back();
    // About 75 letters fit into 60 s at one every 0.8 s. The check also guards the substr and the
    // loop below, which need more than 26.
    ASSERT_GT(order.size(), 60u);
    EXPECT_EQ(order.substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // After each Z a pass starts anywhere and goes on in order to the next Z.
    std::set<char> starts;
    // Index 26 follows the Z that ends the first pass, so at least one start is collected.
    for (size_t i = 26; i < order.size(); ++i) {
        if (order[i - 1] == 'Z')
            starts.insert(order[i]);
        else
            EXPECT_EQ(order[i], order[i - 1] + 1) << "at " << i << " of " << order;
    }
    ASSERT_FALSE(starts.empty()) << order;
    EXPECT_NE(starts, std::set<char>{'A'}) << "a later pass starts anywhere, not at A: " << order;
}

TEST_F(AlphabetPopTest, TheBestScoreLastsInTheRealStore) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on side by side out of each other's store.
    const fs::path dir = fs::temp_directory_path() / ("vm-alphabet-" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string problem;
    {
        auto real = eng::SqliteStore::open(dir.string(), problem);
        ASSERT_TRUE(real) << problem;
        // The current store is set as a plain pointer, so real must stay alive for as long as the
        // game uses it.
        eng::PreferenceStore::setCurrent(real.get());
        openGame(6.0f, 2.0f);
        popNext(2);
        playToTheEnd();
        // The engine goes first, then the current pointer is cleared, and only then does the
        // block's end destroy the store. In another order, the game could reach a store that no
        // longer exists.
        engine.reset();
        eng::PreferenceStore::setCurrent(nullptr);
    }
    auto reopened = eng::SqliteStore::open(dir.string(), problem);
    ASSERT_TRUE(reopened) << problem;
    // The value is read through a newly opened store, so the 2 must have come from disk and not
    // from memory.
    EXPECT_EQ(reopened->getInt(std::string(GC::alphabetGameHighScore), 0), 2);
    reopened.reset();
    fs::remove_all(dir);
}

}  // namespace alphabet_pop_test
}  // namespace game::test
