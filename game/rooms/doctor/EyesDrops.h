#pragma once
// One of the unicorn's tired eyes: the eye dropper, dropped on it, gives it drops for four
// seconds.
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class EyeDroppManager;

class EyesDrops : public MedicalDisease {
  public:
    eng::Ref<EyeDroppManager> droppManager;
    bool isLeftEye = false;

    EyesDrops() : MedicalDisease(MedicalInstrumentType::Eye_Dropper) {}
    void TreatWithInstrument(MedicalInstrument& instrument) override;
    void doThingsAfterOperation() override;
};

}  // namespace game
