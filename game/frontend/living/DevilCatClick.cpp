/*
 * Each tap flips the eating flag, then plays the animation name at index 0 (eating) or 1 (sitting
 * up). The flag flips even when there is nothing to play and only a warning is logged.
 */
#include "game/frontend/living/DevilCatClick.h"

#include <SDL.h>

#include "engine/anim/Animation.h"

namespace game {

void DevilCatClick::onPointerClick(eng::PointerEventData&) {
    isCatEating = !isCatEating;
    const size_t index = isCatEating ? 0 : 1;
    auto* animation = gameObject().getComponent<eng::Animation>();
    if (!animation || index >= animationNames.size()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the cat '%s' has no animation %zu to play",
                    gameObject().name().c_str(), index);
        return;
    }
    animation->play(animationNames[index]);
}

void DevilCatClick::playSound() {
    if (audioSource) audioSource->play();
}

}  // namespace game
