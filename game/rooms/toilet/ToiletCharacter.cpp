/*
 * Adapts the character's animation changes to one flag, isCharacterStand, which is set when the
 * unicorn stands and not cleared by any method here. From then on taps are dropped and a return to
 * idle becomes the standing state.
 */
#include "game/rooms/toilet/ToiletCharacter.h"

#include "game/core/GameConstants.h"

namespace game {

void ToiletCharacter::characterIsClicked() {
    if (isCharacterStand) return;
    Character::characterIsClicked();
}

void ToiletCharacter::playStandingAnimationOfCharacter() {
    isCharacterStand = true;
    Character::playStandingAnimationOfCharacter();
}

void ToiletCharacter::changeAnimToIdleState() {
    if (isCharacterStand)
        setState(GameConstants::playStandingAnim);
    else
        Character::changeAnimToIdleState();
}

// Goes to idle whatever isCharacterStand says, unlike changeAnimToIdleState.
void ToiletCharacter::changeAnimationToIdle() {
    setState(GameConstants::IdleAnim);
}

void ToiletCharacter::changeAnimationToPoo() {
    setState(GameConstants::PooAnim);
}

void ToiletCharacter::doPlayPooSounds() {
    if (pooSound) pooSound->play();
}

void ToiletCharacter::doStopPooSounds() {
    if (pooSound) pooSound->stop();
}

}  // namespace game
