#include "game/rooms/bedroom/SetBlanketOnCharacter.h"

#include "engine/tween/Tween.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/SleepingRoomManager.h"

namespace game {

void SetBlanketOnCharacter::onPointerDown(eng::PointerEventData&) {
    if (isOn) return;
    if (audioSource) audioSource->play();
    putBlanketUp();
}

void SetBlanketOnCharacter::putBlanketUp() {
    isOn = true;
    if (sleepingRoomManager && sleepingRoomManager->uiManager)
        sleepingRoomManager->uiManager->saveSleepValues();
    eng::Tween::localMoveY(transform(), upY, kSlideSeconds);
}

void SetBlanketOnCharacter::offBlanket() {
    if (audioSource) audioSource->play();
    // It stays "up" as far as a press is concerned: the night is over.
    eng::Tween::localMoveY(transform(), downY, kSlideSeconds);
}

}  // namespace game
