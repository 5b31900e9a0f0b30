/*
 * Swaps the towel's sprite around the base instrument's handling of pick-up, release and return.
 */
#include "game/rooms/doctor/Towell.h"

#include "game/rooms/doctor/CharacterMedical.h"

namespace game {

void Towell::onPointerDown(eng::PointerEventData& e) {
    if (!isDragable) return;
    showSprite(holdSprite);
    if (characterMedical) {
        characterMedical->setOpenMouth();
        characterMedical->changeAnimToMedicalState();
    }
    MedicalInstrument::onPointerDown(e);
    stopLegacyAnimation();
    setHint(GameConstants::playTowelTutorialAnim);
}

void Towell::onPointerUp(eng::PointerEventData& e) {
    if (!isDragable) return;
    showSprite(releaseSprite);
    MedicalInstrument::onPointerUp(e);
}

// The sprite is reset here too because a finished rub clears isDragable before sending the towel
// home, and onPointerUp then returns early.
void Towell::placeItemOnOriginalPosition() {
    showSprite(releaseSprite);
    hideIndicator();
    MedicalInstrument::placeItemOnOriginalPosition();
}

}  // namespace game
