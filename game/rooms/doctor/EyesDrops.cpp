/*
 * Plays the instrument's sound in a routine during the treatment and passes its end on to the
 * manager.
 */
#include "game/rooms/doctor/EyesDrops.h"

#include "game/rooms/doctor/EyeDroppManager.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void EyesDrops::TreatWithInstrument(MedicalInstrument& instrument) {
    startRoutine(soundRoutine(instrument.operationSound));
    MedicalDisease::TreatWithInstrument(instrument);
}

void EyesDrops::doThingsAfterOperation() {
    MedicalDisease::doThingsAfterOperation();
    // Comes after the base call, so this eye's own wrap-up is complete first.
    if (droppManager) droppManager->eyeDropsDone();
}

}  // namespace game
