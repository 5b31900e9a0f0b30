#include "game/framework/holders/Head_Scarf.h"

#include "engine/render/Image.h"

namespace game {

void Head_Scarf::show(const eng::Sprite& sprite) {
    if (auto* image = getComponent<eng::Image>(); image && sprite) {
        image->sprite = sprite;
        image->setNativeSize();
    }
}

void Head_Scarf::onPointerDown(eng::PointerEventData& e) {
    show(inHand);
    Touch_Drag::onPointerDown(e);
}

void Head_Scarf::onPointerUp(eng::PointerEventData& e) {
    show(onFloor);
    Touch_Drag::onPointerUp(e);
}

void Head_Scarf::doChangesOnPlacement(Holder& holder) {
    show(onStand);
    Touch_Drag::doChangesOnPlacement(holder);
}

void Head_Scarf::placeItemOnPosition() {
    show(onFloor);
    Touch_Drag::placeItemOnPosition();
}

}  // namespace game
