/*
 * Passes pick-up and release calls on to the scene manager. The two kitchen hooks act only when
 * that manager is a KitchenManager.
 */
#include "game/framework/TouchManager.h"

#include <SDL.h>

#include "game/core/EconomyHandler.h"
#include "game/framework/GameManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/kitchen/KitchenManager.h"

namespace game {

void TouchManager::DoOffTriggerIfOn() {
    if (gameManager) gameManager->DoOffTriggerIfOn();
}

bool TouchManager::itemIsReleased(eng::GameObject& releasedItem) {
    if (!gameManager) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "touch hub has no scene manager: '%s' is kept",
                    releasedItem.name().c_str());
        return false;
    }
    return gameManager->itemIsReleased(releasedItem);
}

void TouchManager::sendNextItemsIfAvailable() {
    auto* kitchen = dynamic_cast<KitchenManager*>(gameManager.get());
    EconomyHandler* store = EconomyHandler::instance.get();
    if (!kitchen || !store) return;
    // With the meter at 0.4, 0.6 is missing and the first food adds 0.2. At 0.6 the second adds
    // about 0.13, and the third adds all that is left.
    const float missing = 1.0f - store->GET_SET_KITCHEN_VALUE();
    const float raise = foodCounter == 0 || foodCounter == 1 ? missing / 3.0f
                        : foodCounter == 2                   ? missing
                                                             : 0.0f;
    if (raise != 0.0f && kitchen->uiManager)
        kitchen->uiManager->increaseTheValueOfOperatedButton(raise, OperationType::Kitchen);
    // Counted after the raise is chosen, so the first food sees 0. Foods past the third still
    // count and still reach the kitchen.
    ++foodCounter;
    kitchen->sendNextItemsIfAvailable();
}

void TouchManager::giveStars() {
    if (auto* kitchen = dynamic_cast<KitchenManager*>(gameManager.get()))
        kitchen->giveStarsIfAvaialable();
}

}  // namespace game
