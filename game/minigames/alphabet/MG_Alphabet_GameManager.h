#pragma once
// The alphabet game: letters rise from a row of spawn points towards the line at the top, one
// every 0.8 s and a little faster every second; each one the child pops says its name and counts.
// When the time is up the score dialog shows the count, the count is paid in stars and the best
// count is kept. A pause button freezes everything behind its dialog.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class UiManager;

class MG_Alphabet_GameManager : public eng::Component {
  public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    /// Seconds between two letters, and what each second of play takes off the rise time.
    static constexpr float kSpawnSeconds = 0.8f;
    static constexpr float kRiseSpeedUp = 0.07f;
    /// Seconds a letter stays after reaching the top, popped or not.
    static constexpr float kLingerSeconds = 1.0f;

    eng::Ref<UiManager> uiManager;
    /// The letter every spawned one is a copy of: an image with a child image, a sound source
    /// and an AlphabetClick.
    ObjectRef spell;
    /// Each sits on a backdrop that is shown and hidden with it.
    ObjectRef scoreDialogue, pauseDialogue;
    /// Where letters start, used in turn.
    std::vector<ObjectRef> positionsOfSpells;
    ObjectRef parentOfAlphabets;
    /// Its height is where letters rise to.
    ObjectRef destination;
    /// The letter drawings and their spoken names, both in alphabetical order.
    std::vector<eng::Sprite> alphabetSprites;
    std::vector<eng::AudioClip> clips;
    eng::Ref<eng::Text> timerText, alphabetPopCounterText, dialogueCounterText;
    eng::Ref<eng::Button> pauseButton;
    /// Seconds a letter takes to rise; play time x kRiseSpeedUp must stay below it.
    float speedOfSpellMove = 8.0f;
    /// Seconds of play left.
    float timerOfGame = 60.0f;
    int alphabetPopCounter = 0;
    eng::Ref<eng::AudioSource> musicAudioSource, celebrationSound;
    /// The next letter to spawn.
    int randAlpha = 0;

    void start() override;
    void onDestroy() override;

    /// Spawns the next letter at a spawn point.
    void generateAlphabet(int positionNumber);
    /// A letter was popped: the score goes up by one.
    void alphaBetPop();

    // Bound to the pause button, the pause dialog's continue button and the leave buttons.
    void clickOnPauseButton();
    void clickOnContineuButton();
    void MakeTimeScaleOne();
    /// A leave button: time runs again, then the HUD takes the child to the living room.
    void leaveToLivingRoom();
    /// The score dialog's play-again button: the HUD loads a fresh game.
    void playAgain();

    /// True once the time is up and the score dialog is on its way.
    bool isGameOver() const { return gameOver_; }

  private:
    eng::Routine spawnLetters();
    eng::Routine countDown();
    void endGame();
    void leaveTo(const char* sceneName);

    bool gameOver_ = false;
};

}  // namespace game
