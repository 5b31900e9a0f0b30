#pragma once
// A bowl of porridge eaten spoon by spoon: the spoon is what the child drags to the mouth.
#include "engine/render/Image.h"
#include "game/rooms/kitchen/FoodItems.h"

namespace game {

class Mixture : public FoodItems {
  public:
    /// How far the porridge sinks in the bowl with each spoonful (local y).
    static constexpr float kSpoonful = 10.0f;
    /// The porridge's lowest level: a spoonful from there finishes the bowl.
    static constexpr float kBottom = -10.0f;
    static constexpr float kToMouthSeconds = 0.3f;
    static constexpr float kTiltDegrees = 30.0f;
    static constexpr float kSwallowSeconds = 1.0f;
    static constexpr float kRefillSeconds = 1.0f;

    eng::Ref<eng::GameObject> mixtureInSpoon;
    /// The porridge's level in the bowl; its parent is the whole bowl.
    eng::Ref<eng::GameObject> mixtureInBowl;
    eng::Ref<eng::GameObject> spoonPositionOnCharacter;
    eng::Ref<eng::Image> dirt;
    /// The porridge's level: a local y.
    float mixtureAmount = 0.0f;

    void eatItem() override;
    void eatMixture();

  private:
    void backToBowl();
    void afterSpoonful();
};

}  // namespace game
