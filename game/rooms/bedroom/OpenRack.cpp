/*
 * Passes the door's state on to the placement holder, whose isOpened changes when a swing finishes
 * and not at the tap.
 */
#include "game/rooms/bedroom/OpenRack.h"

namespace game {

void OpenRack::onPointerClick(eng::PointerEventData& e) {
    // Read before the base class flips it: isOn true means that this tap closes the door.
    if (animation_Object) animation_Object->setActive(isOn);
    DoorOpen::onPointerClick(e);
}

void OpenRack::doorOpenPerformAction() {
    if (placementHolder) placementHolder->isOpened = true;
}

void OpenRack::doorClosePerformAction() {
    if (placementHolder) placementHolder->isOpened = false;
}

void OpenRack::openRackFromOtherScript() {
    startOpening();
}

}  // namespace game
