#pragma once
// A toy of the playroom (drum, guitar, ball, blocks, or the piano at the back). Carried onto the
// unicorn and let go there, the unicorn takes it and plays with it; let go anywhere else, it goes
// back to its place on the floor in half a second.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameConstants.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class PlayAreaCharacter;

class PlayingInstrument : public Touch_Drag {
  public:
    /// Seconds the way back to its place takes.
    static constexpr float kReturnSeconds = 0.5f;
    /// The guitar leans against the wall at this z rotation (degrees).
    static constexpr float kGuitarRestRotation = -50.0f;
    /// The back piano is moved back in place but never reparented.
    static constexpr const char* kPianoInBack = "Piano In Back";

    /// Where its sound plays while the unicorn has it (the toy itself is hidden then).
    eng::Ref<eng::AudioSource> instrumentSound;
    eng::AudioClip instrumentSoundClip;
    /// Its place at rest and the parent it rests under.
    eng::Ref<eng::GameObject> originalPosition;
    eng::Ref<eng::GameObject> parentOfInstrument;
    eng::Ref<PlayAreaCharacter> playAreaCharacter;
    InstrumentType instrumentType = InstrumentType::Drum;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    /// Back to its rest place and parent over kReturnSeconds, then the drop sound.
    void placeItemOnOriginalPosition();
    /// The sliding hand from this toy to the unicorn, while the lesson's hand is on.
    void starMovingHand();

  protected:
    /// The release shared by every toy: to the unicorn when it touches it, else back home.
    void release();
};

}  // namespace game
