#pragma once
// The bedside radio: a tap plays its tune with notes floating out and the radio dancing; the
// next tap, or the morning's alarm, switches it all off.
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class Radio : public Click_Animate {
  public:
    eng::Ref<eng::Animation> animationOfObject;
    eng::Ref<eng::ParticleSystem> ps;
    /// Set by nothing and read by nothing; kept so the radio's fields stay those of the room.
    bool sleepDone = false;

    void onPointerClick(eng::PointerEventData& e) override;
    void doRadioOff();
};

}  // namespace game
