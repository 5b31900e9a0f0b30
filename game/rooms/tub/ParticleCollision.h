#pragma once
// On a shower's water: every drop that hits a lather spot washes it away.
#include "engine/core/Component.h"
#include "engine/particles/IParticleCollisionHandler.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

class TubManager;

class ParticleCollision : public eng::Component, public eng::IParticleCollisionHandler {
  public:
    static constexpr float kWashFadeSeconds = 0.5f;

    eng::Ref<eng::ParticleSystem> part;
    eng::Ref<TubManager> tubManager;

    void start() override;
    void onParticleCollision(eng::GameObject& other) override;
};

}  // namespace game
