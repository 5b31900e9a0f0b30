/*
 * Treats the knee in two steps, with a wait for the child between them. TreatWithInstrument parks
 * the bandage, opens the choice and starts the sobbing; applayBandage attaches the picked plaster,
 * and the end of its move stops the sobbing and sends the bandage back. medicalInstrument1 carries
 * the bandage from the first step to the second.
 */
#include "game/rooms/doctor/InjuryCut.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalInstrument.h"
#include "game/rooms/doctor/Selector.h"

namespace game {

// The base version is not called, because the work cannot end until a plaster is picked.
void InjuryCut::TreatWithInstrument(MedicalInstrument& instrument) {
    medicalInstrument1 = &instrument;
    if (character) character->playWeepingAnimation();
    startRoutine(sobWhileWaiting());
    if (bandageContainer) selector::open(*bandageContainer, musicOfApprar.get());
    isDone = true;
    instrument.isDragable = false;
    instrument.stopLegacyAnimation();
    instrument.transform().setLocalScale({kWaitingScale, kWaitingScale, kWaitingScale});
    if (instrumentPos) instrument.transform().setPosition(instrumentPos->transform().position());
}

eng::Routine InjuryCut::sobWhileWaiting() {
    // The loop has no exit of its own; stopAllRoutines in applayBandage ends it.
    for (;;) {
        co_await eng::waitSeconds(kSoundEverySeconds);
        sobIfQuiet();
    }
}

void InjuryCut::applayBandage(eng::GameObject& bandage) {
    MedicalInstrument* instrument = medicalInstrument1.get();
    // Ignores a second pick, and a pick made before a bandage was dropped on the knee.
    if (isBandageApplied_ || !instrument) return;
    isBandageApplied_ = true;
    if (operationSound) operationSound->play();
    instrument->gameObject().setActive(false);
    // Once on the knee the plaster no longer takes taps.
    if (auto* plaster = bandage.getComponent<eng::Image>()) plaster->raycastTarget = false;
    bandage.transform().setParent(&transform(), true);
    if (musicOfApprar) musicOfApprar->play();
    eng::Tween::scale(bandage.transform(), 1.0f, kPlasterGrowSeconds);
    eng::Tween::rotateZ(bandage.transform(), kPlasterDegrees, kPlasterTurnSeconds);
    if (eng::AudioSource* unicorn = voice(); unicorn && !characterSound.isEmpty()) {
        unicorn->clip = characterSound;
        unicorn->play();
    }
    // Without instrumentPos the target is the plaster's own position, so it stays put but the
    // completion below still runs.
    const eng::Vec3 place =
        instrumentPos ? instrumentPos->transform().position() : bandage.transform().position();
    // The move takes zero seconds, so the wrap-up does not wait for the 1-second growth or the
    // half-second turn.
    eng::Tween::move(bandage.transform(), place, 0.0f)
        .onComplete([self = eng::Ref<InjuryCut>(this)] {
            if (!self) return;
            self->stopAllRoutines();
            if (eng::AudioSource* unicorn = self->voice()) unicorn->stop();
            MedicalInstrument* used = self->medicalInstrument1.get();
            if (!used) return;
            // Undoes the 0.6 scale the bandage was given while it waited.
            used->transform().setLocalScale({1.0f, 1.0f, 1.0f});
            used->placeItemOnOriginalPosition();
            used->activeNextInstrument();
        });
}

void InjuryCut::sendBandageEvent(int number) {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Medical_Tool_Name_Number(
            "BANDAGE", "BANDAGE_SELECTED_" + std::to_string(number));
}

void InjuryCut::offBandageContainer() {
    if (bandageContainer) selector::close(*bandageContainer);
}

}  // namespace game
