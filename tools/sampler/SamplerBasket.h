#pragma once
// The basket lights up and wiggles while a dragged toy touches it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace sampler {

class SamplerBasket : public eng::Component, public eng::ICollisionHandler2D {
  public:
    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    bool isTouched() const { return touching_ > 0; }
    /// Where a toy sits once dropped in, in world units.
    eng::Vec3 dropPoint() const;

  private:
    int touching_ = 0;
};

}  // namespace sampler
