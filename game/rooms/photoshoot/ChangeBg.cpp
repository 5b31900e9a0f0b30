/*
 * Swaps the sprite of the Image on its own object for a random entry of bgs; without an Image or
 * entries only the sound plays.
 */
#include "game/rooms/photoshoot/ChangeBg.h"

#include "engine/core/Engine.h"
#include "engine/render/Image.h"

namespace game {

void ChangeBg::changeBG() {
    if (soundOfBg) soundOfBg->play();
    auto* image = getComponent<eng::Image>();
    if (!image || bgs.empty()) return;
    const int pick = eng::Engine::get().random().range(0, static_cast<int>(bgs.size()));
    image->sprite = bgs[static_cast<size_t>(pick)];
}

}  // namespace game
