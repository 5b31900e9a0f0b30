/*
 * Swaps the sprite of the Image on its own object, counting levels of 0 and below as muted.
 */
#include "game/frontend/menu/MuteIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace game {

void MuteIcon::show(float level) {
    if (auto* image = getComponent<eng::Image>()) image->sprite = level <= 0.0f ? muted : heard;
}

}  // namespace game
