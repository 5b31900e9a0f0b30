#include "game/rooms/doctor/Mouth.h"

#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void Mouth::TreatWithInstrument(MedicalInstrument& instrument) {
    // Swallowed pills cannot be picked up again on their way back to the tray.
    instrument.isDragable = false;
    if (instrument.operationSound) instrument.operationSound->play();
    instrument.doOperation();
}

}  // namespace game
