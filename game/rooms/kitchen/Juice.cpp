/*
 * Feeds a drink to the unicorn and ties its stock to EconomyHandler. The glass vanishes at once,
 * and its sprite, the animator state and the sound carry on with the unicorn. The plate is freed
 * and the next items are requested in that same call, with no tween to wait for as in the base
 * eating. While EconomyHandler has no instance the stored count reads 0 and additions are dropped.
 */
#include "game/rooms/kitchen/Juice.h"

#include "engine/render/Image.h"
#include "game/core/EconomyHandler.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/Plate.h"

namespace game {

namespace GC = GameConstants;

void Juice::onPointerDown(eng::PointerEventData&) {
    if (!isDragable) return;
    // A glass is lifted where it stands: no open mouth, no raise, the plate's label unchanged.
    pickUp(0.0f);
    transform().setLocalScale({defaultScale, defaultScale, defaultScale});
    doChangesOnPick();
}

void Juice::eatItem() {
    feedCharacter();
}

void Juice::feedCharacter() {
    // The glass is hidden here, not destroyed, so its Image can still be read below for the sprite
    // the unicorn shows.
    gameObject().setActive(false);
    CharacterEating* unicorn = eatCharacter.get();
    if (unicorn)
        if (auto* image = getComponent<eng::Image>())
            unicorn->replaceJuiceImage(image->sprite, isRightPipeGlass);
    if (ps) ps->play();
    if (unicorn && unicorn->characterAnimator)
        unicorn->characterAnimator->setInteger(std::string(GC::characterState), drinkingAnimation);
    if (unicorn) unicorn->doDirtOn();
    if (eatSound) eatSound->play();
    scheduleEnd();
    refillPlate();
    if (plate) plate->makePlateFree();
    if (isChewy && unicorn) unicorn->changeMouthEating();
    sendNextItems();
}

void Juice::afterEating() {
    if (feelsCool && eatCharacter && eatCharacter->characterAnimator)
        eatCharacter->characterAnimator->setInteger(std::string(GC::characterState),
                                                    GC::playFeelCoolAnim);
}

// A food fails the cast and so never matches, even if its own enum has the same number as this
// drink's.
bool Juice::sameKindAs(const FoodItems& other) const {
    auto* drink = dynamic_cast<const Juice*>(&other);
    return drink && drink->juiceThings == juiceThings;
}

int Juice::storedCount() const {
    return EconomyHandler::instance ? EconomyHandler::instance->itemCount(juiceThings) : 0;
}

void Juice::addToStore(int n) {
    if (EconomyHandler::instance) EconomyHandler::instance->addItems(juiceThings, n);
}

void Juice::sendBoughtEvent() const {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Kitchen_Item_Name_Number(
            "DRINK_ITEMS",
            std::string("JUICE_SELECTED_") + std::string(GC::memberName(juiceThings)));
}

}  // namespace game
