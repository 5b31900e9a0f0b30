/*
 * Hides the pills while the unicorn swallows, then brings them back. doOperation starts the dose
 * animation and a tween that serves as a timer; its completion calls swallowed, which finishes the
 * disease and hands over to the next instrument.
 */
#include "game/rooms/doctor/CapsolePile.h"

#include "engine/tween/Tween.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

void CapsolePile::onPointerDown(eng::PointerEventData& e) {
    if (!isDragable) return;
    pickUpWithHint(e, GameConstants::playHandPressTutorialAnim);
    showTaskBar(false);
}

void CapsolePile::onPointerUp(eng::PointerEventData& e) {
    releaseIfDragable(e);
}

void CapsolePile::doOperation() {
    if (operationSound) operationSound->play();
    gameObject().setActive(false);
    if (characterMedical) characterMedical->playMedicalDoseAnimation();
    // Tweens run on hidden objects: the scale back to normal size keeps the swallowing time.
    eng::Tween::scale(transform(), 1.0f, kSwallowSeconds)
        .onComplete([self = eng::Ref<CapsolePile>(this)] {
            // The Ref is tested so that the callback does nothing if the pills are gone by then.
            if (self) self->swallowed();
        });
}

void CapsolePile::swallowed() {
    if (characterMedical) characterMedical->changeAnimToMedicalState();
    if (medicalDisease) {
        medicalDisease->doThingsAfterOperation();
        // Moved before it is shown again, so the box reappears at instrumentPos and not where it
        // was hidden.
        if (medicalDisease->instrumentPos)
            transform().setPosition(medicalDisease->instrumentPos->transform().position());
    }
    gameObject().setActive(true);
    placeItemOnOriginalPosition();
    activeNextInstrument();
}

}  // namespace game
