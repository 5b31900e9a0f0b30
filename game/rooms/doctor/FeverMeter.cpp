/*
 * Drives the thermometer's red line and the mouth around it. The line shows kHeldReading in the
 * hand and is full on release; doOperation sets it low again, holds the mouth through
 * isToolApplied and lets go when the fill is over.
 */
#include "game/rooms/doctor/FeverMeter.h"

#include "engine/tween/Tween.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalDisease.h"

namespace game {

void FeverMeter::setReading(float amount) {
    if (eng::Image* line = progress()) line->fillAmount = amount;
}

void FeverMeter::onPointerDown(eng::PointerEventData& e) {
    if (!isDragable) return;
    setReading(kHeldReading);
    pickUpWithHint(e, GameConstants::playHandPressTutorialAnim);
}

void FeverMeter::onDrag(eng::PointerEventData& e) {
    // Set during the drag, so the mouth is already open when the thermometer arrives.
    if (characterMedical) characterMedical->setSurpriseMouth();
    Touch_Drag::onDrag(e);
}

void FeverMeter::onPointerUp(eng::PointerEventData& e) {
    if (!isDragable) return;
    setReading(1.0f);
    MedicalInstrument::onPointerUp(e);
}

void FeverMeter::placeItemOnOriginalPosition() {
    // Turning back belongs to this override so that a return after measuring also undoes the tilt
    // Fever gave.
    eng::Tween::rotateZ(transform(), kRestingDegrees, kTiltSeconds);
    MedicalInstrument::placeItemOnOriginalPosition();
}

void FeverMeter::doOperation() {
    CharacterMedical* unicorn = characterMedical.get();
    // Raised before the expression changes below, so a setNormalMouth call during them has no
    // effect.
    if (unicorn) unicorn->isToolApplied = true;
    if (eng::Image* art = image()) art->raycastTarget = false;
    // The release has set the line to 1, so it drops to 0.3 to leave room to rise.
    setReading(kHeldReading);
    if (unicorn) {
        unicorn->setSurpriseMouth();
        unicorn->changeAnimToIdleState();
    }
    fillOverOperation([this] {
        placeItemOnOriginalPosition();
        if (CharacterMedical* done = characterMedical.get()) {
            done->isToolApplied = false;
            done->changeAnimToMedicalState();
        }
        if (medicalDisease) medicalDisease->doThingsAfterOperation();
        activeNextInstrument();
    });
}

}  // namespace game
