/*
 * Each tap plays the optional sound and puts the next sprite on the object's own image, starting
 * over after the last.
 */
#include "game/framework/clicks/ChangeSprite.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace game {

void ChangeSprite::onPointerClick(eng::PointerEventData&) {
    if (audioSource) audioSource->play();
    auto* image = getComponent<eng::Image>();
    if (!image || sprites.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' has no image or no sprites to change",
                    gameObject().name().c_str());
        return;
    }
    // With three sprites, a counter of 3 wraps to 0 here and leaves as 1.
    if (counter >= static_cast<int>(sprites.size()) || counter < 0) counter = 0;
    image->sprite = sprites[counter];
    image->setNativeSize();
    ++counter;
}

}  // namespace game
