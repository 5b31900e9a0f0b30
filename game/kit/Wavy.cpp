/*
 * Draws one random swing at the start and leaves the motion to a tween, with no update.
 */
#include "game/kit/Wavy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void Wavy::start() {
    const float swing = eng::Engine::get().random().range(0.0f, rotationValue);
    eng::Tween::rotateBackAndForth(transform(), swing, timeValue);
}

}  // namespace game
