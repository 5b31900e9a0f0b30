/*
 * Each call works on the Box2D body while body_ is set and on the pending fields otherwise, so
 * game code can set speeds and add forces before a body exists. Enabling and disabling only report
 * the object to the physics. Rates of turn are in degrees here and in radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace eng {

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Freeze flags and body type are read at the moment of the call, so freezing later does not
    // clear a speed here.
    if (freezePositionX) v.x = 0.0f;
    if (freezePositionY) v.y = 0.0f;
    if (bodyType == RigidbodyType2D::Static) v = {};
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() * (1.0f / kDegToRad) : pendingAngularVelocity_);
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (freezeRotation || bodyType == RigidbodyType2D::Static) degreesPerSecond = 0.0f;
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    if (body_) {
        if (mode == ForceMode2D::Force)
            body_->ApplyForceToCenter({force.x, force.y}, true);
        else
            body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        return;
    }
    // Calls add up: two forces of (1, 0) leave (2, 0) pending.
    Vec2& pending = mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_;
    pending = pending + force;
}

void Rigidbody2D::onEnable() {
    if (Physics2D* physics = Physics2D::current()) physics->bodyChanged(gameObject());
}

void Rigidbody2D::onDisable() {
    if (Physics2D* physics = Physics2D::current()) physics->bodyChanged(gameObject());
}

}  // namespace eng
