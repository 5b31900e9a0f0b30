/*
 * Starts the sound routine and a fade of the cut to zero alpha over kOperationSeconds, then leaves
 * the rest of the treatment to the base class.
 */
#include "game/rooms/doctor/DropperCut.h"

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void DropperCut::TreatWithInstrument(MedicalInstrument& instrument) {
    startRoutine(soundRoutine(instrument.operationSound));
    if (auto* cut = gameObject().getComponent<eng::Image>())
        eng::Tween::fade(*cut, 0.0f, MedicalInstrument::kOperationSeconds);
    MedicalDisease::TreatWithInstrument(instrument);
}

}  // namespace game
