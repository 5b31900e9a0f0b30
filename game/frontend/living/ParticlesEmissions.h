#pragma once
// A sparkly spot: a tap makes it twinkle and throw out a burst of sparkles with a chime.
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/touch/Touch.h"

namespace game {

class ParticlesEmissions : public Touch {
  public:
    eng::Ref<eng::ParticleSystem> particlesSystem;
    /// Optional.
    eng::Ref<eng::Animation> animationAttached;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
