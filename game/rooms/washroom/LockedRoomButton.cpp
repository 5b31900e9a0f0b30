/*
 * Answers a tap only while its button is not interactable; without a button it does nothing.
 */
#include "game/rooms/washroom/LockedRoomButton.h"

namespace game {

void LockedRoomButton::onPointerClick(eng::PointerEventData&) {
    if (!button || button->interactable()) return;
    if (shake) shake->play(kShakeClip);
    if (sound) sound->play();
}

}  // namespace game
