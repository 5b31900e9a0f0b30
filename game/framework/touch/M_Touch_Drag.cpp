/*
 * Picks an item up where it lies, without the usual raise, and drags it through the base class
 * with its own finger offset and lower limit.
 */
#include "game/framework/touch/M_Touch_Drag.h"

#include "engine/tween/Tween.h"
#include "game/framework/TouchManager.h"

namespace game {

void M_Touch_Drag::onPointerDown(eng::PointerEventData&) {
    if (!isDragable) return;
    // A settle move still running would otherwise pull against the finger.
    eng::Tween::killTweensOf(transform());
    AddRigidBodyToChildObjects();
    if (touchManager) touchManager->DoOffTriggerIfOn();
    transform().setRotationZ(defaultRotation);
    eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, -50.0f});
    moveToDragLayer();
    transform().setLocalScale({defaultScale, 1.0f, 1.0f});
    doChangesOnPick();
}

void M_Touch_Drag::onDrag(eng::PointerEventData& e) {
    dragAlong(e, kFingerOffsetPx, -2.0f);
}

}  // namespace game
