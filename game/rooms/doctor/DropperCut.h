#pragma once
// A small cut: the dropper, dropped on it, drips soothing drops for four seconds while the cut
// fades away.
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class DropperCut : public MedicalDisease {
  public:
    DropperCut() : MedicalDisease(MedicalInstrumentType::Dropper) {}
    void TreatWithInstrument(MedicalInstrument& instrument) override;
};

}  // namespace game
