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

    void onPointerClick(eng::PointerEventData& e) override;
    void doRadioOff();
};

}  // namespace game
