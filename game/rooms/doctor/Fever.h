#pragma once
// A warm fever glow on the forehead: the thermometer, dropped on it, tilts into the unicorn's
// mouth and measures.
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class Fever : public MedicalDisease {
  public:
    /// The thermometer's tilt in the mouth (degrees).
    static constexpr float kInMouthDegrees = 20.0f;
    static constexpr float kTiltSeconds = 0.3f;

    Fever() : MedicalDisease(MedicalInstrumentType::Meter) {}
    void TreatWithInstrument(MedicalInstrument& instrument) override;
};

}  // namespace game
