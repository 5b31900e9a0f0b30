/*
 * Keeps the patient's tears in step with its mood: the overridden state changes switch the tear
 * objects, then let the base class change the animation. Two flags hold reactions back:
 * isToolApplied blocks the return to the normal mouth, and the UiManager's isStarsGiven must be
 * set before a tap has an effect.
 */
#include "game/rooms/doctor/CharacterMedical.h"

#include "engine/core/Engine.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"

namespace game {

namespace {

/// The mouth of a squeezed face (eyes narrowed).
constexpr int kSqueezedMouth = 9;
constexpr float kSqueezedEye = 0.8f;

}  // namespace

// The removals and the sad state come after the base update, so they have the last word over what
// it sets.
void CharacterMedical::updateCharacter(int characterNumber) {
    Character::updateCharacter(characterNumber);
    removeAssesories();
    removeGlasses();
    removeHairs();
    changeAnimToSadState();
}

void CharacterMedical::setNormalMouth() {
    // While FeverMeter holds the flag the request is dropped, and the surprised mouth it set
    // stays.
    if (!isToolApplied) Character::setNormalMouth();
}

void CharacterMedical::changeAnimToIdleState() {
    doOffTears();
    Character::changeAnimToIdleState();
}

void CharacterMedical::changeAnimToSadState() {
    doOnTears();
    Character::changeAnimToSadState();
}

void CharacterMedical::changeAnimToMedicalState() {
    doOffTears();
    Character::changeAnimToMedicalState();
}

void CharacterMedical::characterIsClicked() {
    // With no game manager or no hud, the tap is ignored as if the stars were still unpaid.
    const UiManager* hud = gameManager ? gameManager->uiManager.get() : nullptr;
    if (!hud || !hud->isStarsGiven) return;
    characterIsClickedNew();
}

void CharacterMedical::characterIsClickedNew() {
    eng::Random& random = eng::Engine::get().random();
    // A clip that is still playing is left to finish, but the pose below changes all the same.
    if (audioSource && !audioSource->isPlaying() && !audioClips.empty()) {
        // The index is valid only if range leaves out its upper bound: with 3 clips it must give 0
        // to 2.
        audioSource->clip =
            audioClips[static_cast<size_t>(random.range(0, static_cast<int>(audioClips.size())))];
        audioSource->play();
    }
    if (random.range(0, 2) == 1)
        changeAnimToSadState();
    else
        changeAnimToMedicalState();
}

void CharacterMedical::changeRandomExpression() {
    playHappySoundOfCharacter();
    setMouthOfCharacter(currentExpressionNumber);
}

void CharacterMedical::doOnTears() {
    for (auto& tear : tearObject)
        if (tear) tear->setActive(true);
}

void CharacterMedical::doOffTears() {
    for (auto& tear : tearObject)
        if (tear) tear->setActive(false);
}

void CharacterMedical::reduceEyeScale() {
    setMouthOfCharacter(kSqueezedMouth);
    if (eyes.size() < 2) return;
    if (eyes[1]) eyes[1]->transform().setLocalScale({kSqueezedEye, kSqueezedEye, kSqueezedEye});
    // The negative x scale mirrors this eye against eyes[1], so its sign must be kept when the
    // size changes.
    if (eyes[0]) eyes[0]->transform().setLocalScale({-kSqueezedEye, kSqueezedEye, kSqueezedEye});
}

void CharacterMedical::playMedicalDoseAnimation() {
    setState(GameConstants::playMedicineDoseAnim);
}

}  // namespace game
