/*
 * Registers the engine's own modules as subsystems, handing ownership of each to the engine.
 * Position in the list matters, so a new module belongs at the point its frame phase needs. Tween
 * storage is reserved here, during setup, rather than while a scene runs.
 */
#include "engine/app/EngineModules.h"

#include <memory>

#include "engine/anim/AnimationSubsystem.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/particles/ParticleSubsystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
// Room for every tween the busiest scene runs at once, allocated up front.
constexpr int kReservedTweens = 10000, kReservedSequences = 5000;
}  // namespace

void installEngineModules(Engine& engine) {
    engine.addSubsystem(std::make_unique<EventSystem>());
    engine.addSubsystem(std::make_unique<Physics2D>());
    engine.addSubsystem(std::make_unique<TweenManager>(engine));
    Tween::reserve(kReservedTweens, kReservedSequences);
    engine.addSubsystem(std::make_unique<AnimationSubsystem>());
    engine.addSubsystem(std::make_unique<ParticleSubsystem>());
}

}  // namespace eng
