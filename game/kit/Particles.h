#pragma once
// The two kinds of particle effect the rooms are made of; a room sets what makes its own look
// (lifetimes, speeds, sizes, colours, gravity) on what these return. Both wait to be played, take
// no touches and fade their particles out.
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace game::particles {

/// A one-shot burst of count particles from a circle of radius (world units): a tap's sparkles,
/// a soap used up, an egg that opens.
eng::ParticleSystem* burst(eng::GameObject& on, const eng::Sprite& sprite, int count, float radius);
/// A steady stream of perSecond particles from a cone of coneAngle degrees (water, notes,
/// bubbles).
eng::ParticleSystem* stream(eng::GameObject& on, const eng::Sprite& sprite, float perSecond,
                            float coneAngle);

}  // namespace game::particles
