/*
 * Flips a curtain between two states on each tap. While isOn is set, the night sprites are
 * painted, the floor object is hidden and the animated object is shown; otherwise it is the
 * reverse. Without an animated object only the sound and the flag change.
 */
#include "game/frontend/living/CurtainLivingRoom.h"

#include <SDL.h>

#include <algorithm>

namespace game {

void CurtainLivingRoom::start() {
    if (lightOnSprites.size() != effectiveThings.size() ||
        lightOffSprites.size() != effectiveThings.size())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "the curtain has %zu things that change with the light but %zu day and %zu "
                    "night sprites; the extra ones stay as they are",
                    effectiveThings.size(), lightOnSprites.size(), lightOffSprites.size());
}

void CurtainLivingRoom::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        stopSound();
        isOn = false;
        if (animation_Object) {
            paint(lightOnSprites);
            if (floor) floor->setActive(true);
            animation_Object->setActive(false);
        }
    } else {
        playSoundOnce();
        isOn = true;
        if (animation_Object) {
            paint(lightOffSprites);
            if (floor) floor->setActive(false);
            animation_Object->setActive(true);
        }
    }
}

// Goes by the shorter list: four things with three sprites get the first three painted and the
// fourth keeps its look. Empty references are skipped without shifting the pairing.
void CurtainLivingRoom::paint(const std::vector<eng::Sprite>& sprites) {
    const size_t n = std::min(sprites.size(), effectiveThings.size());
    for (size_t i = 0; i < n; ++i)
        if (effectiveThings[i]) effectiveThings[i]->sprite = sprites[i];
}

}  // namespace game
