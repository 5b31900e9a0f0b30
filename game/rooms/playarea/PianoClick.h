#pragma once
// The piano at the back of the room: a tap brings it to the front of the unicorn.
#include "engine/audio/AudioClip.h"
#include "game/framework/touch/Touch.h"

namespace game {

class PlayAreaCharacter;

class PianoClick : public Touch {
  public:
    eng::Ref<PlayAreaCharacter> areaCharacter;
    eng::AudioClip buttonClick;

    /// A tap, not the end of carrying it (the piano is also a toy).
    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
