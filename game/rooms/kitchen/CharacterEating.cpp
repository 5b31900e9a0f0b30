/*
 * Lets the unicorn eat what is held to its mouth and keeps its face, props and sounds in step with
 * that. Collisions with a moving food set isTriggered, and sendFoodItemOnCharacter uses that flag
 * up and hands over to the food's eatItem, which comes back through doDirtOn. From then on
 * isEating blocks the idle, tap and random face reactions until other code, such as the feeder,
 * clears it. The remaining methods are small steps for the clips to call.
 */
#include "game/rooms/kitchen/CharacterEating.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/kitchen/DirtOnFace.h"
#include "game/rooms/kitchen/FoodItems.h"

namespace game {

namespace GC = GameConstants;

namespace {

// The two mouths of the chewing, by expression number.
constexpr int kChewOpen = 0, kChewShut = 1;
// What the unicorn holds is drawn at this scale in its hooves.
constexpr float kHeldScale = 0.6f;

}  // namespace

// The four eating states share one props clip, and a state not listed here shows the resting one.
const char* CharacterEating::propsClipOf(int animationId) {
    switch (animationId) {
        case GC::Eating1Anim:
        case GC::Eating2Anim:
        case GC::Eating3Anim:
        case GC::Eating4Anim:
            return "kitchen_eat";
        case GC::playEatBrocolyAnim:
            return "kitchen_vegetable";
        case GC::playJuiceDrinkAnim:
            return "kitchen_bottle";
        case GC::playJuiceDrinkAnim2:
            return "kitchen_straw";
        case GC::playFeederAnim:
            return "kitchen_feeder";
        case GC::playFeelCoolAnim:
            return "kitchen_cool";
        default:
            return "kitchen_rest";
    }
}

void CharacterEating::update() {
    // The hooves hold what goes with the clip the animator plays.
    if (!characterAnimator || !props) return;
    int state = characterAnimator->getInteger(std::string(GC::characterState));
    // Plays only on a change, as a call each frame would keep asking for the same clip. The
    // starting value of -1 makes the first real state count as a change.
    if (state == shownState_) return;
    shownState_ = state;
    props->play(propsClipOf(state));
}

void CharacterEating::changeAnimToIdleState() {
    if (isEating) return;
    Character::changeAnimToIdleState();
}

void CharacterEating::characterIsClicked() {
    if (isEating) return;
    Character::characterIsClicked();
}

void CharacterEating::changeRandomExpression() {
    if (isEating) return;
    Character::changeRandomExpression();
}

void CharacterEating::sense(eng::Collision2D& collision) {
    auto* food = collision.gameObject ? collision.gameObject->getComponent<FoodItems>() : nullptr;
    if (food && food->isMoving) isTriggered = true;
}

void CharacterEating::onCollisionEnter2D(eng::Collision2D& collision) {
    sense(collision);
}

// Staying in contact counts too, so a food that starts to move while already touching the mouth is
// still noticed.
void CharacterEating::onCollisionStay2D(eng::Collision2D& collision) {
    sense(collision);
}

void CharacterEating::onCollisionExit2D(eng::Collision2D& collision) {
    auto* food = collision.gameObject ? collision.gameObject->getComponent<FoodItems>() : nullptr;
    if (food && food->isMoving) isTriggered = false;
}

bool CharacterEating::sendFoodItemOnCharacter(FoodItems& foodItem) {
    if (!isTriggered) return false;
    UiManager* hud = gameManager ? gameManager->uiManager.get() : nullptr;
    if (hud) {
        hud->saveKitchenValues();
        if (eng::Image* icon = hud->iconOf(OperationType::Kitchen)) eng::Tween::killTweensOf(*icon);
    }
    // Cleared before the food acts, so one contact feeds only one item.
    isTriggered = false;
    foodItem.eatItem();
    return true;
}

// Sets isEating but doesn't end it. The fadeValue is the target and jumps to 1 at once, while the
// image takes kDirtSeconds to get there.
void CharacterEating::doDirtOn() {
    isEating = true;
    isDirtOn = true;
    if (dirt) eng::Tween::fade(*dirt, 1.0f, kDirtSeconds);
    if (dirtOnFace) dirtOnFace->fadeValue = 1.0f;
}

void CharacterEating::replaceJuiceImage(const eng::Sprite& juiceSprite, bool isRightPipe) {
    // Only remembered here; the mirroring is applied when a clip calls ChangeItemScale.
    itemScale = isRightPipe;
    if (!juiceImage) return;
    juiceImage->sprite = juiceSprite;
    // The size comes from the sprite, so this has to follow the change of sprite.
    juiceImage->setNativeSize();
}

void CharacterEating::replaceEatFruitImage(const eng::Sprite& fruitSprite) {
    if (startEatSound) startEatSound->play();
    if (!eatingFruitImage) return;
    eatingFruitImage->sprite = fruitSprite;
    eatingFruitImage->setNativeSize();
}

void CharacterEating::changeMouthEating() {
    startRoutine(chewing());
}

// Needs isEating set beforehand, or it ends at once. The flag is read once per open and shut pair,
// so with two waits of 0.5 the chewing may go on for up to a second after eating ends, and it
// finishes on the shut mouth.
eng::Routine CharacterEating::chewing() {
    while (isEating) {
        setMouthOfCharacter(kChewOpen);
        co_await eng::waitSeconds(kChewSeconds);
        setMouthOfCharacter(kChewShut);
        co_await eng::waitSeconds(kChewSeconds);
    }
}

void CharacterEating::ChangeItemScale() {
    if (!juiceImage) return;
    // A negative x scale flips the image left to right without changing its size.
    const float x = itemScale ? -kHeldScale : kHeldScale;
    juiceImage->transform().setLocalScale({x, kHeldScale, kHeldScale});
}

void CharacterEating::changeFeederFrame1() {
    if (feeder && !feederReplacement.empty()) feeder->sprite = feederReplacement[0];
}

void CharacterEating::changeFeederFrame2() {
    if (feeder && feederReplacement.size() > 1) feeder->sprite = feederReplacement[1];
}

void CharacterEating::playAngerSound() {
    if (!audioSource) return;
    audioSource->clip = angerSound;
    audioSource->play();
}

void CharacterEating::playExcitedSounds() {
    if (!audioSource || excitedSound.empty()) return;
    audioSource->stop();
    // Relies on range leaving out its upper end: three sounds give an index from 0 to 2.
    int i = eng::Engine::get().random().range(0, static_cast<int>(excitedSound.size()));
    audioSource->clip = excitedSound[static_cast<size_t>(i)];
    audioSource->play();
}

void CharacterEating::playEatingParticles() {
    if (eatingParticles) eatingParticles->play();
}

void CharacterEating::playAithMouth() {
    if (aithMouth.empty()) return;
    setMouthOfCharacter(eng::Engine::get().random().range(0, static_cast<int>(aithMouth.size())));
}

}  // namespace game
