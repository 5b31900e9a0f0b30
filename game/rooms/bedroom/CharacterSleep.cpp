#include "game/rooms/bedroom/CharacterSleep.h"

#include "game/rooms/bedroom/SetBlanketOnCharacter.h"

namespace game {

void CharacterSleep::updateCharacter(int characterNumber) {
    Character::updateCharacter(characterNumber);
    // Only in bed: the stored look keeps them for the other rooms.
    removeAssesories();
    removeGlasses();
    removeHairs();
    playIdleAnimation();
}

void CharacterSleep::characterIsClicked() {
    if (hasCharacterSlept) Character::characterIsClicked();
}

void CharacterSleep::onPointerDown(eng::PointerEventData&) {
    if (currentState == GameConstants::IdleAnim && !isCharacterSnoozing) makeCharacterSleep();
}

void CharacterSleep::makeCharacterSleep() {
    if (audioSource && feelSleepSound) audioSource->playOneShot(feelSleepSound);
    isCharacterSnoozing = true;
    if (ps) ps->stop();
    setState(GameConstants::SnoozeAnim);
}

void CharacterSleep::setCharacterToSleep() {
    if (ps) ps->play();
    setState(GameConstants::OnBedAnim);
}

void CharacterSleep::setCharacterToIdle() {
    if (ps) ps->stop();
    hasCharacterSlept = true;
    if (setBlanketOnCharacter) setBlanketOnCharacter->offBlanket();
    if (audioSource && wakeUpSound) audioSource->playOneShot(wakeUpSound);
    playHappyAnimation();
    // The happy dance draws its face at random, and the first face is a sad one: a unicorn
    // woken by the sun says good morning with a big open smile.
    setOpenMouth();
}

}  // namespace game
