/*
 * Arms the heart while a moving instrument touches it, and frames the treatment with the glow: on
 * in TreatWithInstrument, off in doThingsAfterOperation.
 */
#include "game/rooms/doctor/HeartBeat.h"

#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void HeartBeat::onCollisionEnter2D(eng::Collision2D& collision) {
    if (movingInstrument(collision)) isTriggered = true;
}

void HeartBeat::onCollisionStay2D(eng::Collision2D& collision) {
    // Repeats the test during contact, so an instrument that first counts as moving after the
    // touch began still arms the heart.
    if (movingInstrument(collision)) isTriggered = true;
}

void HeartBeat::onCollisionExit2D(eng::Collision2D& collision) {
    if (movingInstrument(collision)) isTriggered = false;
}

void HeartBeat::TreatWithInstrument(MedicalInstrument& instrument) {
    if (instrument.operationSound) instrument.operationSound->play();
    if (heart) heart->setActive(true);
    instrument.stopLegacyAnimation();
    MedicalDisease::TreatWithInstrument(instrument);
}

void HeartBeat::doThingsAfterOperation() {
    if (heart) heart->setActive(false);
    MedicalDisease::doThingsAfterOperation();
}

}  // namespace game
