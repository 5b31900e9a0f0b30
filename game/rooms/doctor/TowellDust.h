#pragma once
// Dust on the unicorn's coat: rubbed with the towel, a fifth of it goes with every touch.
#include "game/rooms/doctor/RubbedOff.h"

namespace game {

class TowellDust : public RubbedOff {
  public:
    static constexpr float kStepPerTouch = 0.2f;
    static constexpr float kFadeSeconds = 1.0f;

    TowellDust() : RubbedOff(MedicalInstrumentType::Towell, kStepPerTouch, kFadeSeconds) {}
};

}  // namespace game
