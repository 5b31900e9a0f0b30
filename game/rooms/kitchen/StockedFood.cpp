#include "game/rooms/kitchen/StockedFood.h"

#include <algorithm>

#include "game/framework/TouchManager.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/Plate.h"

namespace game {

int StockedFood::waitingCopies() const {
    return stockTemplate ? stockTemplate->unmadeCopies : 0;
}

void StockedFood::makeClonesOfRemaingItems() {
    KitchenManager* kitchen = kitchenManager();
    const int stored = std::max(storedCount(), 0);
    const int live = kitchen ? std::min(stored, kitchen->liveCopiesPerKind) : stored;
    unmadeCopies = stored - live;
    for (int i = 0; i < live; ++i) startMakingCloneOfRemainingTubItems();
}

void StockedFood::startMakingCloneOfRemainingTubItems() {
    KitchenManager* kitchen = kitchenManager();
    const size_t before = kitchen ? kitchen->selectedItems.size() : 0;
    FoodItems::startMakingCloneOfRemainingTubItems();
    if (!kitchen || kitchen->selectedItems.size() == before) return;
    if (auto* copy = dynamic_cast<StockedFood*>(kitchen->selectedItems.back().get()))
        copy->stockTemplate = this;
}

void StockedFood::itemBought() {
    sendBoughtEvent();
    addToStore(1);
}

void StockedFood::itemUsed(int numberOfItems) {
    addToStore(-numberOfItems);
}

void StockedFood::refillPlate() {
    StockedFood* kind = stockTemplate.get();
    if (!kind || kind->unmadeCopies <= 0 || !plate) return;
    KitchenManager* kitchen = kitchenManager();
    if (!kitchen) return;
    --kind->unmadeCopies;
    kind->startMakingCloneOfRemainingTubItems();
    // The new copy goes straight to this plate, so the plate keeps its kind.
    eng::Ref<FoodItems> copy = kitchen->selectedItems.back();
    kitchen->selectedItems.pop_back();
    if (copy) plate->giveItemToPlate(copy->gameObject());
}

void StockedFood::scheduleEnd() {
    // The item is hidden while it is eaten, and a hidden object's delayed calls end: the
    // kitchen keeps the time, so leaving the room before the end keeps the item in stock.
    KitchenManager* kitchen = kitchenManager();
    if (!kitchen) return;
    kitchen->invoke(
        [self = eng::Ref<StockedFood>(this)] {
            if (self) self->WaitForFeedCharac();
        },
        kEatingSeconds, "WaitForFeedCharac");
}

void StockedFood::WaitForFeedCharac() {
    if (eatCharacter) eatCharacter->isEating = false;
    if (touchManager) touchManager->giveStars();
    afterEating();
    itemUsed(1);
    eng::GameObject::destroy(&gameObject());
}

}  // namespace game
