#pragma once
// A rectangle that takes part in 2D physics: it touches other colliders (contacts reach the
// object's ICollisionHandler2D components) and is found by point and box queries. It is sized in
// its object's local units and follows the object's world scale, so under the canvas a 150 x 150
// collider is 2 x 2 world units. It moves with the Rigidbody2D of its own object; without one it
// is fixed in place, and the physics moves it wherever the game puts its object.
// Switching it off, or deactivating or destroying its object, takes it out of the world at once.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace eng {

class Rigidbody2D;

class BoxCollider2D : public Component {
  public:
    /// Width and height in the object's local units (canvas units under the canvas).
    Vec2 size{1.0f, 1.0f};
    /// Centre of the box from the object's origin, in the object's local units.
    Vec2 offset{};
    /// A trigger senses contacts but nothing bounces off it.
    bool isTrigger = false;
    /// Overrides the body's material for this collider.
    std::optional<PhysicsMaterial2D> material;

    /// The material in use: the collider's own, else its body's, else the default. To change
    /// one value: take it, change it, and set it as the collider's material.
    PhysicsMaterial2D effectiveMaterial() const;
    /// The enabled body on this object that moves the collider, or null.
    Rigidbody2D* attachedRigidbody() const;
    /// Is the world point inside the box as its object is placed right now?
    bool containsWorldPoint(Vec2 world) const;
    /// The box from its own frame (centred, units of size) to world units.
    Affine boxToWorld() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
