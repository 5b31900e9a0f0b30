/*
 * Runs one timed round with two routines started together. spawnLetters sends letters up from the
 * spawn points in turn, while countDown lowers timerOfGame and shortens the rise; both loop on
 * that timer, so its running out ends the spawning and leads to endGame, which stores the best
 * score, shows the dialog and gives the stars. Popped letters report through alphaBetPop. A pause
 * sets the engine's time scale to 0, which outlasts the dialog, so continuing, leaving and
 * onDestroy all set it back to 1.
 */
#include "game/minigames/alphabet/MG_Alphabet_GameManager.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/core/SoundLevels.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace GC = GameConstants;

constexpr float kDialogStepSeconds = 0.3f;
// The score dialog swells to the first size and settles at the second.
constexpr float kScoreSwell = 0.9f, kScoreRest = 0.8f;
constexpr float kPausePop = 1.1f;
// Both dialogs grow out of this size each time they open.
constexpr float kDialogOpenFrom = 0.3f;

void setTimeScale(float scale) {
    eng::Engine::get().time().setTimeScale(scale);
}

// Expects the dialog to hang directly under its backdrop, and switches the two together so that no
// veil stays behind over the game. Without a dialog nothing happens.
void showWithBackdrop(const eng::Ref<eng::GameObject>& dialogue, bool shown) {
    if (!dialogue) return;
    if (eng::Transform* backdrop = dialogue->transform().parent())
        backdrop->gameObject().setActive(shown);
    dialogue->setActive(shown);
}

}  // namespace

void MG_Alphabet_GameManager::start() {
    // Applied before the music plays, so that it starts at the stored level.
    SoundLevels::applyStored();
    if (musicAudioSource) musicAudioSource->play();
    if (uiManager) uiManager->updateStars();
    if (alphabetPopCounterText) alphabetPopCounterText->text = "0";
    if (timerText) timerText->text = std::to_string(int(timerOfGame));
    // countDown takes kRiseSpeedUp off the rise every second, and the rise has to stay above zero
    // to the end. If it were 0.05 over 60 s, the letters would lose 3 s and would have to start
    // with more than that.
    if (speedOfSpellMove <= kRiseSpeedUp * timerOfGame)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "the alphabet game's letters (%.2f s to rise) would stop rising before its "
                    "%.0f s are up",
                    speedOfSpellMove, timerOfGame);
    startRoutine(spawnLetters());
    startRoutine(countDown());
}

void MG_Alphabet_GameManager::onDestroy() {
    // However the game is left, the next scene must not start frozen.
    MakeTimeScaleOne();
}

eng::Routine MG_Alphabet_GameManager::spawnLetters() {
    int p = 0;
    while (timerOfGame > 0.0f) {
        co_await eng::waitSeconds(kSpawnSeconds);
        // With three points the order is 0, 1, 2, 0. An empty list also gives 0, which
        // generateAlphabet turns away.
        if (p >= int(positionsOfSpells.size())) p = 0;
        generateAlphabet(p);
        ++p;
    }
}

void MG_Alphabet_GameManager::generateAlphabet(int positionNumber) {
    const int letters = int(alphabetSprites.size());
    if (!spell || !parentOfAlphabets || !destination || letters == 0 ||
        positionNumber >= int(positionsOfSpells.size()) || !positionsOfSpells[positionNumber])
        return;
    eng::GameObject* letter = eng::GameObject::instantiate(*spell, &parentOfAlphabets->transform());
    if (!letter) return;
    eng::Transform& at = letter->transform();
    // The world position is used because the letter hangs under a different parent from the spawn
    // point.
    at.setPosition(positionsOfSpells[positionNumber]->transform().position());
    at.setLocalScale({1.0f, 1.0f, 1.0f});
    letter->setActive(true);
    // The remainder keeps the index inside the list whatever value randAlpha starts with.
    const int index = randAlpha % letters;
    if (auto* image = letter->getComponent<eng::Image>()) {
        image->sprite = alphabetSprites[index];
        image->setNativeSize();
    }
    if (auto* voice = letter->getComponent<eng::AudioSource>(); voice && index < int(clips.size()))
        voice->clip = clips[index];
    // Index 2 gives "Letter C".
    letter->setName(std::string("Letter ") + char('A' + index));

    // Read once, so that the climb and the removal below agree for this letter; countDown shortens
    // only the letters that come after it.
    const float rise = speedOfSpellMove;
    // A steady rise, as a bubble floats: every part of the climb is as easy to catch.
    eng::Tween::moveY(at, destination->transform().position().y, rise).ease(eng::Ease::Linear);
    eng::GameObject::destroy(letter, rise + kLingerSeconds);

    // One pass goes through the alphabet in order; the next starts anywhere and goes on in order.
    if (++randAlpha >= letters) randAlpha = eng::Engine::get().random().range(0, letters);
}

eng::Routine MG_Alphabet_GameManager::countDown() {
    // A play time of 2.5 takes three turns, through 1.5 and 0.5 to -0.5, which endGame shows as 0.
    while (timerOfGame > 0.0f) {
        co_await eng::waitSeconds(1.0f);
        if (timerText) timerText->text = std::to_string(int(timerOfGame));
        timerOfGame -= 1.0f;
        speedOfSpellMove -= kRiseSpeedUp;
    }
    endGame();
}

void MG_Alphabet_GameManager::endGame() {
    gameOver_ = true;
    if (timerText) timerText->text = std::to_string(int(timerOfGame));
    eng::PreferenceStore& store = eng::PreferenceStore::current();
    const std::string best(GC::alphabetGameHighScore);
    // A missing entry reads as 0, so a first round without a pop stores nothing, and an equal
    // score leaves the entry alone.
    if (store.getInt(best, 0) < alphabetPopCounter) store.setInt(best, alphabetPopCounter);
    // Keeps the pause dialog from being opened over the score.
    if (pauseButton) pauseButton->setInteractable(false);
    if (uiManager) uiManager->popUpAppearSound();

    showWithBackdrop(scoreDialogue, true);
    if (scoreDialogue) {
        eng::Transform& box = scoreDialogue->transform();
        box.setLocalScale({kDialogOpenFrom, kDialogOpenFrom, 1.0f});
        // The callbacks run after this method has returned, so they hold Refs and check them. The
        // box grows from 0.3 to 0.9, then shrinks to 0.8, each in 0.3 s, and the fanfare follows
        // at about 0.6 s.
        eng::Ref<eng::GameObject> dialogue = scoreDialogue;
        eng::Ref<eng::AudioSource> fanfare = celebrationSound;
        eng::Tween::scale(box, kScoreSwell, kDialogStepSeconds).onComplete([dialogue, fanfare] {
            if (!dialogue) return;
            eng::Tween::scale(dialogue->transform(), kScoreRest, kDialogStepSeconds)
                .onComplete([fanfare] {
                    if (fanfare) fanfare->play();
                });
        });
    }
    if (dialogueCounterText) dialogueCounterText->text = std::to_string(alphabetPopCounter);
    // Nothing popped, nothing paid: five stars flying in for no stars would tell the child a
    // story the counter then contradicts.
    if (uiManager && alphabetPopCounter > 0)
        uiManager->operationCompletedGiveStars(alphabetPopCounter, false);
}

// Relies on AlphabetClick::pop calling it once per letter; the total is both the score and the
// number of stars given.
void MG_Alphabet_GameManager::alphaBetPop() {
    ++alphabetPopCounter;
    if (alphabetPopCounterText) alphabetPopCounterText->text = std::to_string(alphabetPopCounter);
}

void MG_Alphabet_GameManager::clickOnPauseButton() {
    if (uiManager) uiManager->buttonClickSound();
    showWithBackdrop(pauseDialogue, true);
    if (!pauseDialogue) return;
    eng::Transform& box = pauseDialogue->transform();
    box.setLocalScale({kDialogOpenFrom, kDialogOpenFrom, 1.0f});
    // Time stops only when the dialog has finished growing; stopping it at the tap would freeze
    // the tween at its small starting size.
    eng::Tween::scale(box, kPausePop, kDialogStepSeconds).onComplete([] { setTimeScale(0.0f); });
}

void MG_Alphabet_GameManager::clickOnContineuButton() {
    if (uiManager) uiManager->buttonClickSound();
    // Continued before the dialog had fully opened: it must not stop the game once it has.
    if (pauseDialogue) eng::Tween::killTweensOf(pauseDialogue->transform());
    MakeTimeScaleOne();
    showWithBackdrop(pauseDialogue, false);
}

void MG_Alphabet_GameManager::MakeTimeScaleOne() {
    setTimeScale(1.0f);
}

void MG_Alphabet_GameManager::leaveToLivingRoom() {
    leaveTo(GC::Living_Room_SN.c_str());
}

void MG_Alphabet_GameManager::playAgain() {
    leaveTo(GC::Alphabet_MG_SN.c_str());
}

// Time is set running before the HUD is asked to change scene. Without a HUD only the time scale
// changes.
void MG_Alphabet_GameManager::leaveTo(const char* sceneName) {
    MakeTimeScaleOne();
    if (uiManager) uiManager->clickOnNextButton(sceneName);
}

}  // namespace game
