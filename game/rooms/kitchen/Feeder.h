#pragma once
// The feeding bottle of the first visit. Given to the unicorn, it drinks until the kitchen meter
// is nearly full, then the hand points at the tissues.
#include "game/rooms/kitchen/FoodItems.h"

namespace game {

class Feeder : public FoodItems {
  public:
    /// Seconds between the feeder's meter raises.
    static constexpr float kSipSeconds = 0.5f;
    /// Each sip's raise of the kitchen meter.
    static constexpr float kSipRaise = 0.1f;
    /// The feeder stops once the meter is above this.
    static constexpr float kFullEnough = 0.9f;

    /// The tissue the hand points at after the feeding.
    eng::Ref<eng::GameObject> tissue;

    void start() override;
    void eatItem() override;

  private:
    eng::Routine feeding();
};

}  // namespace game
