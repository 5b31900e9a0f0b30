#pragma once
// The heart on the unicorn's chest: the stethoscope, dropped on it, listens while the heart
// glows and the monitor beside the unicorn shows the beat.
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class HeartBeat : public MedicalDisease {
  public:
    /// Shown while the stethoscope listens.
    eng::Ref<eng::GameObject> heart;

    HeartBeat() : MedicalDisease(MedicalInstrumentType::Stethoscop) {}

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    void TreatWithInstrument(MedicalInstrument& instrument) override;
    void doThingsAfterOperation() override;
};

}  // namespace game
