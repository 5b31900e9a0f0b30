#pragma once
// The note button on the front piano: a tap plays a little tune on the piano, the next tap stops
// it. A tune that has ended, or that the piano's going back stopped, starts again on the next tap.
#include "engine/audio/AudioClip.h"
#include "game/framework/touch/Touch.h"

namespace game {

class PianoMusics : public Touch {
  public:
    eng::AudioClip musicClips;
    bool isOn = false;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
