/*
 * A tap either replays the sound and animation or flips isOn, which then drives sound, animation
 * and animator together.
 */
#include "game/framework/clicks/Click_Start_Animation.h"

namespace game {

void Click_Start_Animation::onPointerClick(eng::PointerEventData&) {
    if (isOneTimeAnimation) {
        if (audioSource) audioSource->play();
        if (animationOfObject) {
            // Stopping first makes a tap during playback start again from the beginning.
            animationOfObject->stop();
            animationOfObject->play();
        }
        return;
    }
    isOn = !isOn;
    if (audioSource) isOn ? audioSource->play() : audioSource->stop();
    // The cast gives both branches of the conditional the type void.
    if (animationOfObject) isOn ? (void)animationOfObject->play() : animationOfObject->stop();
    if (animatorOfObject) animatorOfObject->setEnabled(isOn);
}

}  // namespace game
