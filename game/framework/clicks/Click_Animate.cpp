/*
 * A tap flips isOn, and the animation object's visibility follows it. The sound depends on the
 * direction and on isToogleOperation.
 */
#include "game/framework/clicks/Click_Animate.h"

namespace game {

void Click_Animate::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        if (isToogleOperation)
            playSoundOnce();
        else
            stopSound();
        isOn = false;
    } else {
        playSoundOnce();
        isOn = true;
    }
    if (animation_Object) animation_Object->setActive(isOn);
}

void Click_Animate::playSoundOnce() {
    // A sound still running is left to finish rather than restarted.
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
}

void Click_Animate::stopSound() {
    if (audioSource) audioSource->stop();
}

}  // namespace game
