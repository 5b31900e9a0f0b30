/*
 * A tap toggles the animation through isOn, while picking up and letting go show and hide it
 * directly. Release goes on to the base drag handling.
 */
#include "game/framework/clicks/Click_Animate_Drag.h"

#include "engine/tween/Tween.h"

namespace game {

void Click_Animate_Drag::showAnimation(bool shown) {
    if (animation_Object) animation_Object->setActive(shown);
}

void Click_Animate_Drag::onPointerClick(eng::PointerEventData&) {
    isOn = !isOn;
    showAnimation(isOn);
}

void Click_Animate_Drag::onPointerDown(eng::PointerEventData&) {
    if (!isDragable) return;
    // A tween still running on the toy would fight the hand over its transform.
    eng::Tween::killTweensOf(transform());
    showAnimation(true);
    liftInPlace();
    moveToDragLayer();
    transform().setLocalScale({pickScale, pickScale, pickScale});
}

void Click_Animate_Drag::onPointerUp(eng::PointerEventData& e) {
    showAnimation(false);
    Touch_Drag::onPointerUp(e);
}

}  // namespace game
