/*
 * Picks one of three colours by the fill of the Image on the same object, after the frame's
 * updates; a fill of 0.45 gives the middle one.
 */
#include "game/framework/NeedRingTint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace game {
namespace {
const eng::Color kHigh = eng::Color::hex(0x7ED957);
const eng::Color kMiddle = eng::Color::hex(0xFFC94A);
const eng::Color kLow = eng::Color::hex(0xFF7A7A);
constexpr float kHighFrom = 0.6f, kMiddleFrom = 0.3f;
}  // namespace

void NeedRingTint::lateUpdate() {
    auto* ring = getComponent<eng::Image>();
    if (!ring) return;
    // Assigning a palette colour overwrites alpha too, so the ring's own is put back.
    float alpha = ring->color.a;
    float level = ring->fillAmount;
    ring->color = level >= kHighFrom ? kHigh : level >= kMiddleFrom ? kMiddle : kLow;
    ring->color.a = alpha;
}

}  // namespace game
