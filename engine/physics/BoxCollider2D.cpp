/*
 * Enters a box into the physics world while it is enabled, and answers questions about its
 * material, body and shape from the live component and transform, without waiting for a sync.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Rigidbody2D* BoxCollider2D::attachedRigidbody() const {
    Rigidbody2D* body = getComponent<Rigidbody2D>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

PhysicsMaterial2D BoxCollider2D::effectiveMaterial() const {
    if (material) return *material;
    Rigidbody2D* body = attachedRigidbody();
    return body && body->material ? *body->material : PhysicsMaterial2D{};
}

Affine BoxCollider2D::boxToWorld() const {
    return transform().localToWorld() * Affine::trs(offset, 0.0f, {1.0f, 1.0f});
}

bool BoxCollider2D::containsWorldPoint(Vec2 world) const {
    Vec2 local = boxToWorld().inverse().apply(world);
    // The point is now relative to the box's centre and in its local units, so a box 150 wide
    // accepts x from -75 to 75 at whatever scale, edges included.
    return std::fabs(local.x) <= 0.5f * std::fabs(size.x) &&
           std::fabs(local.y) <= 0.5f * std::fabs(size.y);
}

void BoxCollider2D::onEnable() {
    if (Physics2D* physics = Physics2D::current()) physics->addCollider(*this);
}

void BoxCollider2D::onDisable() {
    if (Physics2D* physics = Physics2D::current()) physics->removeCollider(*this);
}

}  // namespace eng
