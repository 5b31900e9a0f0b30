#pragma once
// The unicorn of the playroom. Given a toy it holds it in its hooves and plays with it, and the
// play meter rises by a twentieth every 1.5 s until it is full and the stars come; with a full
// meter it plays a little longer, then puts the toy back. At the front piano it is happy while
// the child plays. While it has a toy it neither goes idle nor answers taps.
#include <vector>

#include "engine/physics/ICollisionHandler2D.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"

namespace game {

class PlayingInstrument;

class PlayAreaCharacter : public Character, public eng::ICollisionHandler2D {
  public:
    /// Seconds between two raises of the meter while it fills.
    static constexpr float kRaiseSeconds = 1.5f;
    /// What each raise, and each piano key, adds to the play meter.
    static constexpr float kRaise = 0.05f;
    /// Seconds between two steps once the meter is full, and the steps there are.
    static constexpr float kFullStepSeconds = 1.0f;
    static constexpr int kFullSteps = 10;
    /// An excited sound every this many steps, while filling and once full.
    static constexpr int kExcitedEveryFilling = 4;
    static constexpr int kExcitedEveryFull = 3;
    /// The mouth of the excited face.
    static constexpr int kExcitedMouth = 2;

    eng::Ref<eng::GameObject> pianInFront;
    eng::Ref<eng::GameObject> pianoInBack;
    /// The toy it plays with, or none.
    eng::Ref<PlayingInstrument> instrument;
    /// A carried toy touches the unicorn.
    bool isTriggered = false;
    /// It has been given a toy.
    bool isIntrumentPlaying = false;
    /// The front piano's tune, stopped when the piano goes back.
    eng::Ref<eng::AudioSource> pianoMusic;
    std::vector<eng::AudioClip> excitedSound;
    /// Steps of the play routine; kept across a new toy, cleared when it ends.
    int soundCounter = 0;
    void changeAnimToIdleState() override;
    void characterIsClicked() override;
    void changeRandomExpression() override;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D&) override {}
    void onCollisionExit2D(eng::Collision2D& collision) override;

    /// Takes a toy: the one it had goes back, the front piano goes away, and it plays.
    void playInstrument(PlayingInstrument& toy);
    /// Brings the piano to the front; a toy it had goes back.
    void playPiano();
    /// The front piano's close control: its tune stops and it goes back.
    void clickOnCrossButtonOfPiano();
    /// An excited face and a random excited sound.
    void playExcitedSounds();
    void sendPlayAreaEvents(InstrumentType type);
    /// Takes the toy if it touches the unicorn; false (nothing happens) otherwise.
    bool sendInstrumentOnCharacter(PlayingInstrument& toy);
    /// Stops the play icon's drain and keeps the level it drained to, once a visit: after that
    /// the stored meter leads, and saving the icon again would write back its lag behind a raise
    /// still on its way (a child playing keys quickly would lose most of them).
    void savePlayMeter();

    /// The props clip that goes with a "Unicorn State" id.
    static const char* propsClipOf(int animationId);

  private:
    /// The meter rises while it plays; with a full meter it plays ten steps more.
    eng::Routine startPlayingInstrument();
    void endPlaying();
    /// Shows the toy, stops its sound and sends it home.
    static void giveBack(PlayingInstrument& toy);
    static PlayingInstrument* carriedToy(eng::Collision2D& collision);

    eng::RoutineHandle playing_;
    bool meterSaved_ = false;
};

}  // namespace game
