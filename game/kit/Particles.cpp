/*
 * Sets up particle systems in two forms, both starting from emitter(), which holds the settings
 * they share. The caller gets the system back to finish its look and to play it.
 */
#include "game/kit/Particles.h"

namespace game::particles {
namespace {

eng::ParticleSystem* emitter(eng::GameObject& on, const eng::Sprite& sprite) {
    auto* ps = on.addComponent<eng::ParticleSystem>();
    ps->sprite = sprite;
    ps->raycastTarget = false;
    ps->playOnAwake = false;
    ps->fadeOut = true;
    return ps;
}

}  // namespace

eng::ParticleSystem* burst(eng::GameObject& on, const eng::Sprite& sprite, int count,
                           float radius) {
    eng::ParticleSystem* ps = emitter(on, sprite);
    ps->looping = false;
    ps->duration = 1.0f;
    ps->setEmissionRate(0.0f);
    // With the steady rate at zero, this single entry at time 0 is what releases the particles,
    // all count of them together.
    ps->bursts = {{0.0f, count}};
    ps->shape = eng::ParticleSystem::Shape::Circle;
    ps->radius = radius;
    return ps;
}

eng::ParticleSystem* stream(eng::GameObject& on, const eng::Sprite& sprite, float perSecond,
                            float coneAngle) {
    // Looping, duration and shape are not set here, so they keep the particle system's defaults.
    eng::ParticleSystem* ps = emitter(on, sprite);
    ps->setEmissionRate(perSecond);
    ps->coneAngle = coneAngle;
    return ps;
}

}  // namespace game::particles
