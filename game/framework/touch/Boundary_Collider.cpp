/*
 * Raises a flag while an object with a Touch_Drag stays in contact and lowers it when such an
 * object leaves; other colliders change nothing.
 */
#include "game/framework/touch/Boundary_Collider.h"

#include "engine/core/GameObject.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

namespace {

bool isDragItem(const eng::Collision2D& c) {
    return c.gameObject && c.gameObject->getComponent<Touch_Drag>();
}

}  // namespace

void Boundary_Collider::onCollisionStay2D(eng::Collision2D& collision) {
    if (isDragItem(collision)) isTriggerd = true;
}

void Boundary_Collider::onCollisionExit2D(eng::Collision2D& collision) {
    if (isDragItem(collision)) isTriggerd = false;
}

}  // namespace game
