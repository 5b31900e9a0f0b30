#pragma once
// Implemented by components that react to 2D contacts of their object's colliders. Every enabled
// component of an active object that implements it hears about contacts of both sides, triggers
// included, when at least one side has a moving body (dynamic or kinematic). Calls come after the
// physics step, never during it, so a handler may destroy objects, switch colliders off or add
// and remove bodies.
#include "engine/physics/Collision2D.h"

namespace eng {

class ICollisionHandler2D {
  public:
    virtual ~ICollisionHandler2D() = default;
    /// The first physics step the two colliders touch.
    virtual void onCollisionEnter2D(Collision2D& /*collision*/) {}
    /// Every following physics step (1/60 s of scaled time) while they still touch.
    virtual void onCollisionStay2D(Collision2D& /*collision*/) {}
    /// The first step they no longer touch, or at once when one of them leaves the world
    /// (switched off, its object deactivated or destroyed).
    virtual void onCollisionExit2D(Collision2D& /*collision*/) {}
};

}  // namespace eng
