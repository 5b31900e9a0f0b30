/*
 * A tap replays the twinkle and the sparkles, but lets a chime that is still sounding finish
 * instead of restarting it.
 */
#include "game/frontend/living/ParticlesEmissions.h"

#include "engine/core/GameObject.h"

namespace game {

void ParticlesEmissions::onPointerClick(eng::PointerEventData&) {
    if (animationAttached) animationAttached->play();
    if (particlesSystem) {
        particlesSystem->gameObject().setActive(true);
        particlesSystem->play();
    }
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
}

}  // namespace game
