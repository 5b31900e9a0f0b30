/*
 * Swaps the paper's picture on press and release according to isUSed, then hands the event to
 * Touch_Drag; an empty sprite leaves the current picture and size alone.
 */
#include "game/rooms/kitchen/Paper.h"

#include "engine/render/Image.h"

namespace game {

void Paper::show(const eng::Sprite& sprite) {
    if (auto* image = getComponent<eng::Image>(); image && sprite) {
        image->sprite = sprite;
        image->setNativeSize();
    }
}

void Paper::onPointerDown(eng::PointerEventData& e) {
    show(isUSed ? through : holding);
    Touch_Drag::onPointerDown(e);
}

void Paper::onPointerUp(eng::PointerEventData& e) {
    if (isUSed) show(through);
    Touch_Drag::onPointerUp(e);
}

}  // namespace game
