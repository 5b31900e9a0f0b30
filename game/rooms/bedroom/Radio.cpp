/*
 * A tap switches the radio by isOn; switching off is a method of its own so that the alarm clock
 * can call it too.
 */
#include "game/rooms/bedroom/Radio.h"

namespace game {

void Radio::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        doRadioOff();
        return;
    }
    if (audioSource) audioSource->play();
    isOn = true;
    if (ps) ps->play();
    if (animationOfObject) animationOfObject->play();
}

void Radio::doRadioOff() {
    if (audioSource) audioSource->stop();
    isOn = false;
    if (ps) ps->stop();
    if (animationOfObject) animationOfObject->stop();
}

}  // namespace game
