#pragma once
// A sore knee that needs a plaster: the bandage, dropped on it, opens a choice of plasters; the
// one the child picks flies onto the knee and the bandage goes back to the tray.
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

class InjuryCut : public MedicalDisease {
  public:
    /// The bandage's size while the child chooses.
    static constexpr float kWaitingScale = 0.6f;
    static constexpr float kPlasterGrowSeconds = 1.0f;
    static constexpr float kPlasterDegrees = 20.0f;
    static constexpr float kPlasterTurnSeconds = 0.5f;

    /// The choice of plasters; its parent is the backdrop.
    eng::Ref<eng::GameObject> bandageContainer;
    eng::Ref<eng::AudioSource> operationSound, musicOfApprar;
    /// The bandage instrument being used.
    eng::Ref<MedicalInstrument> medicalInstrument1;

    InjuryCut() : MedicalDisease(MedicalInstrumentType::Bandage) {}

    void TreatWithInstrument(MedicalInstrument& instrument) override;
    /// The chosen plaster goes onto the knee; later choices change nothing.
    void applayBandage(eng::GameObject& bandage);
    void sendBandageEvent(int number);
    void offBandageContainer();

  private:
    eng::Routine sobWhileWaiting();
    bool isBandageApplied_ = false;
};

}  // namespace game
