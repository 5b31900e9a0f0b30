/*
 * Each tap flips isOn and starts or stops the tune, the notes and the dance together; a part that
 * is not set is skipped.
 */
#include "game/frontend/living/LivingRoomRadio.h"

namespace game {

void LivingRoomRadio::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        if (audioSource) audioSource->stop();
        isOn = false;
        if (ps) ps->stop();
        if (animationOfObject) animationOfObject->stop();
    } else {
        if (audioSource) audioSource->play();
        isOn = true;
        if (ps) ps->play();
        if (animationOfObject) animationOfObject->play();
    }
}

}  // namespace game
