/*
 * Feeds one stocked food to the unicorn and answers its base class's questions about kind, stock
 * and purchase. Eating hides the food, picks the unicorn's animation, dirties its face, and then
 * refills and frees the plate before the next items are sent.
 */
#include "game/rooms/kitchen/EatingFruits.h"

#include "engine/render/Image.h"
#include "game/core/EconomyHandler.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/Plate.h"

namespace game {

namespace GC = GameConstants;

void EatingFruits::eatItem() {
    feedCharacter();
}

void EatingFruits::feedCharacter() {
    // Hides the food at once; its components stay, so the sprite can still be read below for the
    // image in the hooves.
    gameObject().setActive(false);
    CharacterEating* unicorn = eatCharacter.get();
    if (unicorn)
        if (auto* image = getComponent<eng::Image>()) unicorn->replaceEatFruitImage(image->sprite);
    if (isVegetable) {
        if (unicorn && unicorn->characterAnimator)
            unicorn->characterAnimator->setInteger(std::string(GC::characterState),
                                                   GC::playEatBrocolyAnim);
    } else if (KitchenManager* kitchen = kitchenManager()) {
        kitchen->playEatingAnimation();
    }
    if (ps) ps->play();
    if (eatSound) eatSound->play();
    if (unicorn) unicorn->doDirtOn();
    refillPlate();
    if (plate) plate->makePlateFree();
    sendNextItems();
    scheduleEnd();
}

bool EatingFruits::sameKindAs(const FoodItems& other) const {
    // A food of another class gives null from the cast and so never counts as the same kind.
    auto* food = dynamic_cast<const EatingFruits*>(&other);
    return food && food->eATINGTHINGS == eATINGTHINGS;
}

int EatingFruits::storedCount() const {
    // Without an economy handler the stock reads as empty, and addToStore does nothing.
    return EconomyHandler::instance ? EconomyHandler::instance->itemCount(eATINGTHINGS) : 0;
}

void EatingFruits::addToStore(int n) {
    if (EconomyHandler::instance) EconomyHandler::instance->addItems(eATINGTHINGS, n);
}

void EatingFruits::sendBoughtEvent() const {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Kitchen_Item_Name_Number(
            "EATING_ITEMS",
            std::string("FRUIT_SELECTED_") + std::string(GC::memberName(eATINGTHINGS)));
}

}  // namespace game
