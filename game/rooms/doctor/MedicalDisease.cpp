/*
 * Decides whether a released instrument may treat this ailment. Collisions with a dragged
 * instrument of the right kind set or clear isTriggered; on release the instrument calls
 * sendInstrumentOnDisease, which uses up the flag and starts the work. Once isDone is set,
 * collisions no longer change anything.
 */
#include "game/rooms/doctor/MedicalDisease.h"

#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

void MedicalDisease::TreatWithInstrument(MedicalInstrument& instrument) {
    instrument.isDragable = false;
    if (instrumentPos)
        eng::Tween::move(instrument.transform(), instrumentPos->transform().position(),
                         kToPlaceSeconds);
    // Starts at once, so the first 0.3 seconds of the work overlap the move into place.
    instrument.doOperation();
}

void MedicalDisease::doThingsAfterOperation() {
    isDone = true;
}

bool MedicalDisease::sendInstrumentOnDisease(MedicalInstrument& instrument) {
    if (!isTriggered) return false;
    // Cleared before the treatment, so one hover starts one treatment at most.
    isTriggered = false;
    TreatWithInstrument(instrument);
    return true;
}

MedicalInstrument* MedicalDisease::movingInstrument(const eng::Collision2D& collision) const {
    if (!collision.gameObject) return nullptr;
    auto* instrument = collision.gameObject->getComponent<MedicalInstrument>();
    // isMoving is already false once the child lets go, so an instrument flying back to the tray
    // can't arm an ailment it crosses.
    if (!instrument || !instrument->isMoving || instrument->instrumentType != kind_) return nullptr;
    return instrument;
}

void MedicalDisease::onCollisionEnter2D(eng::Collision2D& collision) {
    if (!isDone && movingInstrument(collision)) isTriggered = true;
}

void MedicalDisease::onCollisionExit2D(eng::Collision2D& collision) {
    if (!isDone && movingInstrument(collision)) isTriggered = false;
}

eng::AudioSource* MedicalDisease::voice() const {
    return character ? character->audioSource.get() : nullptr;
}

void MedicalDisease::sobIfQuiet() {
    eng::AudioSource* unicorn = voice();
    if (!unicorn || unicorn->isPlaying() || characterSound.isEmpty()) return;
    unicorn->clip = characterSound;
    unicorn->play();
}

eng::Routine MedicalDisease::soundRoutine(eng::Ref<eng::AudioSource> sound) {
    while (!isDone) {
        co_await eng::waitSeconds(kSoundEverySeconds);
        // The treatment may have ended during the wait; without this second test one more sob
        // would follow it.
        if (isDone) break;
        sobIfQuiet();
        if (sound) sound->play();
    }
}

}  // namespace game
