/*
 * Drips for as long as fillOverOperation runs, then undoes its own changes. The completion
 * callback restores scale and alpha, hides the ring and sends the dropper back, and reports to the
 * disease before it activates the next instrument.
 */
#include "game/rooms/doctor/Dropper.h"

#include "engine/tween/Tween.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

void Dropper::onPointerDown(eng::PointerEventData& e) {
    pickUpWithHint(e, GameConstants::playHandPressTutorialAnim);
}

void Dropper::onPointerUp(eng::PointerEventData& e) {
    releaseIfDragable(e);
}

void Dropper::doOperation() {
    // Without a raycast target the dropper takes no new press while it drips.
    if (eng::Image* art = image()) art->raycastTarget = false;
    playLegacyAnimation();
    if (characterMedical) characterMedical->playWeepingAnimation();
    eng::Tween::scale(transform(), kDrippingScale, kShrinkSeconds);
    fillOverOperation([this] {
        stopLegacyAnimation();
        eng::Tween::scale(transform(), 1.0f, kShrinkSeconds);
        if (eng::Image* art = image()) art->setAlpha(1.0f);
        if (eng::Image* ring = progress()) ring->gameObject().setActive(false);
        placeItemOnOriginalPosition();
        if (characterMedical) characterMedical->changeAnimToMedicalState();
        if (medicalDisease) medicalDisease->doThingsAfterOperation();
        activeNextInstrument();
    });
}

}  // namespace game
