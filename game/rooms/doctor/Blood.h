#pragma once
// A small scrape: the swab stick dabs it clean in three touches, the unicorn whimpering, and the
// stick's tip takes the colour it lifts.
#include "game/rooms/doctor/RubbedOff.h"

namespace game {

class Blood : public RubbedOff {
  public:
    static constexpr float kStepPerTouch = 0.4f;
    static constexpr float kFadeSeconds = 0.3f;

    Blood() : RubbedOff(MedicalInstrumentType::Bruicer, kStepPerTouch, kFadeSeconds) {}

  protected:
    void sob() override;
    void afterTouch(MedicalInstrument& instrument) override;
};

}  // namespace game
