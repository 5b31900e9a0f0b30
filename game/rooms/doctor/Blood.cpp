/*
 * Supplies the crying and the tool's feedback for a scrape that is rubbed away.
 */
#include "game/rooms/doctor/Blood.h"

#include "game/rooms/doctor/BuirseStick.h"
#include "game/rooms/doctor/CharacterMedical.h"

namespace game {

void Blood::sob() {
    if (character) character->playWeepingAnimation();
    if (eng::AudioSource* unicorn = voice(); unicorn && !characterSound.isEmpty()) {
        unicorn->clip = characterSound;
        unicorn->play();
    }
}

void Blood::afterTouch(MedicalInstrument& instrument) {
    // Other instruments fail the cast and change nothing; for the stick, a dustValue of 0.6 gives
    // its tip an alpha of 0.4.
    if (auto* stick = dynamic_cast<BuirseStick*>(&instrument))
        stick->changeTheFadeValueOfBlood(1.0f - dustValue);
}

}  // namespace game
