#pragma once
// A prop that a tap switches on and off: its sound and its animation object. A toggle prop
// clicks on both taps; otherwise the second tap ends a looping sound.
#include "engine/core/GameObject.h"
#include "game/framework/touch/Touch.h"

namespace game {

class Click_Animate : public Touch {
  public:
    /// Shown while the prop is on; optional.
    eng::Ref<eng::GameObject> animation_Object;
    bool isOn = false;
    /// The sound is a click for both directions rather than a loop that the second tap stops.
    bool isToogleOperation = false;

    void onPointerClick(eng::PointerEventData& e) override;

  protected:
    /// Plays the sound unless it is already playing (nothing without a sound).
    void playSoundOnce();
    void stopSound();
};

}  // namespace game
