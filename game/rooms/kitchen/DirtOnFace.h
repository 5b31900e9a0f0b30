#pragma once
// The food on the unicorn's face. Each wipe with a tissue takes a part of it; the first wipe of
// a new dirt raises the kitchen meter, and a clean face asks for more food and may pay the stars.
#include "engine/core/Component.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace game {

class CharacterEating;

class DirtOnFace : public eng::Component, public eng::ICollisionHandler2D {
  public:
    /// How much dirt one wipe takes (alpha).
    static constexpr float kWipe = 0.4f;
    /// Seconds each wipe's fades take.
    static constexpr float kFadeSeconds = 0.2f;
    /// The meter raise of a new dirt's first wipe.
    static constexpr float kWipeRaise = 0.2f;

    eng::Ref<CharacterEating> characterEating;
    /// The dirt's target alpha: 1 when freshly dirty, clean at 0 or below.
    float fadeValue = 0.0f;
    /// The meter raise of this dirt was paid.
    bool isValueGiven = false;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
};

}  // namespace game
