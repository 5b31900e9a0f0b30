/*
 * Readies the thermometer before the base class takes over: its sound starts, its own animation
 * stops and it turns to the mouth angle.
 */
#include "game/rooms/doctor/Fever.h"

#include "engine/tween/Tween.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void Fever::TreatWithInstrument(MedicalInstrument& instrument) {
    if (instrument.operationSound) instrument.operationSound->play();
    instrument.stopLegacyAnimation();
    eng::Tween::rotateZ(instrument.transform(), kInMouthDegrees, kTiltSeconds);
    MedicalDisease::TreatWithInstrument(instrument);
}

}  // namespace game
