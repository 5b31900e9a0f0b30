/*
 * Lets the bandage be picked up only while isDragable holds, putting the task bar away as it is
 * lifted.
 */
#include "game/rooms/doctor/Bandage.h"

namespace game {

void Bandage::onPointerDown(eng::PointerEventData& e) {
    if (!isDragable) return;
    pickUpWithHint(e, GameConstants::playHandPressTutorialAnim);
    showTaskBar(false);
}

void Bandage::onPointerUp(eng::PointerEventData& e) {
    releaseIfDragable(e);
}

}  // namespace game
