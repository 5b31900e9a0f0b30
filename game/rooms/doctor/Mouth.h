#pragma once
// The unicorn's mouth: pills dropped on it are swallowed where they were let go.
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class Mouth : public MedicalDisease {
  public:
    Mouth() : MedicalDisease(MedicalInstrumentType::Pills) {}
    void TreatWithInstrument(MedicalInstrument& instrument) override;
};

}  // namespace game
