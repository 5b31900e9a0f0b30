/*
 * Ties registration to the component's enabled time: enabling adds the driver to the subsystem,
 * disabling takes it out, and without a subsystem both do nothing to the list.
 */
#include "engine/anim/AnimationDriver.h"

#include <SDL.h>

#include "engine/anim/AnimationSubsystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

void AnimationDriver::onEnable() {
    if (auto* system = Engine::get().subsystem<AnimationSubsystem>()) {
        system->add(*this);
        return;
    }
    // Static, so shared by all drivers: just the first failure is logged.
    static bool reported = false;
    if (!reported)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "no AnimationSubsystem: '%s' and every other animation stays still",
                     gameObject().name().c_str());
    reported = true;
}

void AnimationDriver::onDisable() {
    if (auto* system = Engine::get().subsystem<AnimationSubsystem>()) system->remove(*this);
}

}  // namespace eng
