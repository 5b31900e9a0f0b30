/*
 * Swaps the sprite at each stage of a drag, then leaves the movement and placement to Touch_Drag.
 */
#include "game/framework/holders/Head_Scarf.h"

namespace game {

void Head_Scarf::onPointerDown(eng::PointerEventData& e) {
    showSprite(inHand);
    Touch_Drag::onPointerDown(e);
}

void Head_Scarf::onPointerUp(eng::PointerEventData& e) {
    // The floor sprite goes on first, so a placement that follows can still replace it with
    // onStand.
    showSprite(onFloor);
    Touch_Drag::onPointerUp(e);
}

void Head_Scarf::doChangesOnPlacement(Holder& holder) {
    showSprite(onStand);
    Touch_Drag::doChangesOnPlacement(holder);
}

void Head_Scarf::placeItemOnPosition() {
    showSprite(onFloor);
    Touch_Drag::placeItemOnPosition();
}

}  // namespace game
