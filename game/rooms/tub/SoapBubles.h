#pragma once
// One lather spot on the unicorn: a soap rubbing over it makes it foam up, the shower's water
// washes it away again.
#include "engine/core/Component.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace game {

class SoapBubles : public eng::Component, public eng::ICollisionHandler2D {
  public:
    static constexpr float kFoamFadeSeconds = 0.1f;
    static constexpr float kFoamGrowSeconds = 0.3f;

    /// The spot is lathered: it counts for the soap bar, not for the shower bar.
    bool isSoapBarSet = false;

    void soapBarSet() { isSoapBarSet = true; }
    void showerBarSet() { isSoapBarSet = false; }
    void onCollisionEnter2D(eng::Collision2D& collision) override;
};

}  // namespace game
