#pragma once
// The radio: a tap switches its tune on, with notes floating out and the radio dancing along;
// the next tap switches it all off.
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class LivingRoomRadio : public Click_Animate {
  public:
    eng::Ref<eng::Animation> animationOfObject;
    /// The music notes.
    eng::Ref<eng::ParticleSystem> ps;
    /// Set by nothing and read by nothing; kept so the radio's fields stay those of the scene.
    bool sleepDone = false;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
