/*
 * Repaints the whole row from one count, so a lower star tapped later puts out those after it.
 */
#include "game/frontend/menu/RateStars.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr float kBounce = 0.2f, kBounceSeconds = 0.3f;
}

void RateStars::onEnable() {
    shown = 0;
    for (auto& star : stars)
        if (star) star->sprite = unlit;
}

void RateStars::light(int n) {
    shown = std::clamp(n, 0, static_cast<int>(stars.size()));
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->sprite = i < shown ? lit : unlit;
    // With no star lit there is no index shown - 1 to bounce, and no chime is due.
    if (shown == 0) return;
    if (audioSource) audioSource->play();
    if (eng::Image* tapped = stars[shown - 1].get()) {
        // A quick second tap first ends the running bounce, so that punches do not pile up on the
        // scale.
        eng::Tween::killTweensOf(tapped->transform(), true);
        eng::Tween::punchScale(tapped->transform(), {kBounce, kBounce, 0.0f}, kBounceSeconds);
    }
}

}  // namespace game
