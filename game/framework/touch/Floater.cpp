/*
 * Bobs a landed item on a sine wave until it is pressed again.
 */
#include "game/framework/touch/Floater.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace game {

void Floater::onPointerDown(eng::PointerEventData& e) {
    isOnWater = false;
    Touch_Drag::onPointerDown(e);
}

void Floater::landOnWater() {
    isOnWater = true;
    if (audioSource && landSound) audioSource->playOneShot(landSound);
}

void Floater::update() {
    if (!isOnWater) return;
    tempPos = isCandies ? transform().localPosition() : posOffset;
    double t = eng::Engine::get().time().fixedTime();
    // At frequency 1 and amplitude 0.5 the offset peaks at 0.5 after half a second and is back at
    // zero after one.
    tempPos.y += static_cast<float>(std::sin(t * std::numbers::pi * frequency)) * amplitude;
    transform().setLocalPosition(tempPos);
}

}  // namespace game
