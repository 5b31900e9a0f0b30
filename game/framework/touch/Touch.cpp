/*
 * Swaps the picture on the object's own image; without an image or a sprite nothing changes.
 */
#include "game/framework/touch/Touch.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace game {

void Touch::showSprite(const eng::Sprite& sprite) {
    auto* image = getComponent<eng::Image>();
    if (!image || !sprite) return;
    image->sprite = sprite;
    image->setNativeSize();
}

}  // namespace game
