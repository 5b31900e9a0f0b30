/*
 * Shares one dropper among the eyes: a release is routed to an armed eye, and each finished eye
 * leads to the next or to the end.
 */
#include "game/rooms/doctor/EyeDroppManager.h"

#include "game/rooms/doctor/EyesDrops.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

bool EyeDroppManager::sendInstrumentOnDisease(MedicalInstrument& instrument) {
    for (auto& eye : eyesDrops) {
        if (!eye || !eye->isTriggered) continue;
        // Cleared so that one arming gives one treatment.
        eye->isTriggered = false;
        instrument.medicalDisease = eye.get();
        eye->TreatWithInstrument(instrument);
        return true;
    }
    return false;
}

void EyeDroppManager::eyeDropsDone() {
    MedicalInstrument* dropper = medicalInstrument.get();
    if (!dropper) return;
    for (auto& eye : eyesDrops) {
        // The finished eye must already have isDone set here, or it would be picked again.
        if (eye && !eye->isDone) {
            dropper->medicalDisease = eye.get();
            return;
        }
    }
    dropper->isDragable = false;
    dropper->activeNextInstrument();
}

}  // namespace game
