/*
 * Sells one kitchen item: a click checks the star balance, takes the price, clones the item into a
 * random basket slot and queues the clone in the manager's selectedItems. start() must have run
 * first, since it settles the price that the label shows and the click charges. The stars and the
 * clone fly on their own afterwards; the click does not wait for either.
 */
#include "game/rooms/kitchen/shop/PickKitchenItem.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/character/Basket_Character.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/UiManager.h"
#include "game/kit/StarFlight.h"
#include "game/rooms/kitchen/FoodItems.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/StockedFood.h"

namespace game {
void PickKitchenItem::start() {
    eng::Transform& self = transform();
    // The price label is found by position, as the second child of the entry's second child, so
    // the order of children in the entry matters.
    eng::Transform* tag = self.childCount() > 1 ? self.child(1) : nullptr;
    eng::Transform* label = tag && tag->childCount() > 1 ? tag->child(1) : nullptr;
    priceText = label ? label->gameObject().getComponent<eng::Text>() : nullptr;
    if (!priceText)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "kitchen shop entry '%s' has no price label",
                    gameObject().name().c_str());
    // The price is zeroed on the item itself before the label is written, so the label reads 0 and
    // clickOnItem() charges nothing.
    if (isWatchVideoDependent) {
        if (watchVideoBase) watchVideoBase->setActive(false);
        isWatchVideoDependent = false;
        if (foodItems) foodItems->priceOfItem = 0;
    }
    if (priceText && foodItems) priceText->text = std::to_string(foodItems->priceOfItem);
}

void PickKitchenItem::clickOnItem() {
    KitchenManager* kitchen = kitchenManager.get();
    EconomyHandler* economy = EconomyHandler::instance.get();
    if (!foodItems || !kitchen || !economy) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "kitchen shop entry '%s' has nothing to sell",
                    gameObject().name().c_str());
        return;
    }
    const int price = foodItems->priceOfItem;
    // An exact balance is enough: 50 stars buy an item priced 50, while 49 lead to the offer of
    // more stars.
    if (economy->GET_SET_STARS_VALUE() < price) {
        if (itemBuySounds && noStarsSound) itemBuySounds->playOneShot(noStarsSound);
        if (kitchen->uiManager) kitchen->uiManager->showMoreStarsWatchVideo();
        return;
    }
    economy->SUBTRACT_FROM_STARS(price);
    if (price != 0) startRoutine(playAnimationOfStars());
    FoodItems* bought = copyIntoBasket();
    if (!bought) return;
    // For a stocked food this raises the stored count, which itemUsed() lowers again once the copy
    // has been eaten.
    bought->itemBought();
    kitchen->selectedItems.emplace_back(bought);
    if (kitchen->basket_Character) kitchen->basket_Character->playBathAnimation();
    if (itemBuySounds) itemBuySounds->play();
}

FoodItems* PickKitchenItem::copyIntoBasket() {
    // The number is used directly as an index, so the upper bound has to be exclusive. With no
    // slots it means nothing, which is why the list is tested for empty before basketPosition[at]
    // is read.
    randomNumber = eng::Engine::get().random().range(0, static_cast<int>(basketPosition.size()));
    const size_t at = static_cast<size_t>(randomNumber);
    if (basketPosition.empty() || !basketPosition[at]) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "kitchen shop entry '%s' has no basket slot",
                    gameObject().name().c_str());
        return nullptr;
    }
    eng::Transform& slot = basketPosition[at]->transform();
    eng::GameObject* copy = eng::GameObject::instantiate(foodItems->gameObject(), &slot);
    auto* item = copy ? copy->getComponent<FoodItems>() : nullptr;
    if (!item) return nullptr;
    copy->setActive(true);
    // The copy is a child of the slot but starts where the original item stands, so the tween
    // below has a distance to cover.
    copy->transform().setPosition(foodItems->transform().position());
    copy->transform().setRotationZ(0.0f);
    copy->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // Eaten, it hands its plate to the next copy of its kind still waiting in the store.
    if (auto* stocked = dynamic_cast<StockedFood*>(item))
        stocked->stockTemplate = dynamic_cast<StockedFood*>(foodItems.get());
    eng::Tween::move(copy->transform(), slot.position(), kToBasketSeconds);
    return item;
}

eng::Routine PickKitchenItem::playAnimationOfStars() {
    // Whole-number division: a price below kStarsPerFlyingStar gives no flying stars, and any
    // remainder is dropped.
    const int flying = foodItems ? foodItems->priceOfItem / kStarsPerFlyingStar : 0;
    // The callback holds the manager rather than this entry, so the counter can still play if the
    // entry is gone by then.
    return flyStars({starClone, parent, positionOfStart, positionOfEnd}, flying,
                    [manager = kitchenManager] {
                        if (manager && manager->uiManager) manager->uiManager->playStarsCounter();
                    });
}

}  // namespace game
