#pragma once
// Makes its object's colliders move under 2D physics. Dynamic bodies fall, get pushed and bounce,
// and write their place back to the transform after each step; kinematic bodies are placed by the
// game (and move by their velocity when given one); static ones stay where the game puts them.
// A dynamic body with both position axes frozen is placed by the game like a kinematic one; this
// is how a held item senses what it is dragged over. Adding and removing bodies is cheap: the
// physics applies the change before its next step, so a body added and removed in one frame
// costs nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Mass units (a 1 x 1 world-unit box is a typical 1); 0 counts as a tiny mass.
    float mass = 1.0f;
    /// Share of the world's gravity (0, -9.81 world units/s^2) that pulls the body.
    float gravityScale = 1.0f;
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;
    /// Material of every collider of the object that has none of its own.
    std::optional<PhysicsMaterial2D> material;

    /// Freezes both position axes and the rotation.
    void freezeAll() { freezePositionX = freezePositionY = freezeRotation = true; }

    /// World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 worldUnitsPerSecond);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// A force (mass x world units/s^2) over the next step, or an impulse (mass x world units/s)
    /// at once, through the centre of mass. Only dynamic bodies that move respond.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Physics2D;
    b2Body* body_ = nullptr;  // set by the physics while it simulates this body
    // What the game asked for before the physics built the body.
    Vec2 pendingVelocity_{};
    float pendingAngularVelocity_ = 0.0f;
    Vec2 pendingForce_{};
    Vec2 pendingImpulse_{};
};

}  // namespace eng
