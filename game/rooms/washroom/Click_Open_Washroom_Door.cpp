/*
 * Each tap flips the door's state and tweens its x scale to that state's width, keeping y at 1.
 */
#include "game/rooms/washroom/Click_Open_Washroom_Door.h"

#include "engine/tween/Tween.h"

namespace game {

void Click_Open_Washroom_Door::onPointerClick(eng::PointerEventData&) {
    if (audioSource) audioSource->play();
    isOn = !isOn;
    const float width = isOn ? openDoorSize : closeDoorSize;
    eng::Tween::scale(transform(), {width, 1.0f, 1.0f}, kSwingSeconds);
}

}  // namespace game
