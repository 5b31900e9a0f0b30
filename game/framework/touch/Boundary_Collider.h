#pragma once
// The invisible area where released items may rest. It knows whether a held item is over it;
// an item let go outside it lands on the floor.
#include "engine/core/Component.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace game {

class Boundary_Collider : public eng::Component, public eng::ICollisionHandler2D {
  public:
    /// A held item touches the area; the item's return to rest reads and clears it.
    bool isTriggerd = false;

    void onCollisionStay2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
};

}  // namespace game
