#pragma once
// Particle systems on the headless engine, with physics for their collisions.
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/IParticleCollisionHandler.h"
#include "engine/particles/ParticleSubsystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineFixture.h"

namespace eng::test {

/// Keeps the name of every "other" it is told about.
struct HitLog : Component, IParticleCollisionHandler {
    std::vector<std::string> others;
    std::function<void(GameObject&)> onHit;
    void onParticleCollision(GameObject& other) override {
        others.push_back(other.name());
        if (onHit) onHit(other);
    }
};

class ParticleFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine->addSubsystem(std::make_unique<Physics2D>());
        engine->addSubsystem(std::make_unique<ParticleSubsystem>());
        engine->random().seed(42);
        openEmptyScene();
    }

    /// A system at a world position that lives long and emits nothing until told.
    ParticleSystem* system(const std::string& name = "Effect", Vec2 at = {}) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition({at.x, at.y, 0.0f});
        auto* ps = o->addComponent<ParticleSystem>();
        ps->setEmissionRate(0.0f);
        ps->startLifetime = {10.0f, 10.0f};
        ps->duration = 10.0f;
        return ps;
    }
    static std::vector<Vec2> positions(const ParticleSystem& ps) {
        std::vector<Vec2> out;
        for (int i = 0; i < ps.particleCount(); ++i) out.push_back(ps.particle(i).position);
        return out;
    }
};

}  // namespace eng::test
