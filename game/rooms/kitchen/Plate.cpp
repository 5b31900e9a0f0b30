/*
 * Puts items on a plate and keeps its label, plus sign and picture in step with what is left.
 * giveItemToPlate() claims the plate and makes the item draggable; makePlateFree() refreshes the
 * label or, at zero, gives the plate up. Both take the count from itemsLeft(), so there is no
 * separate counter to keep in step.
 */
#include "game/rooms/kitchen/Plate.h"

#include <string>

#include "engine/render/Image.h"
#include "game/rooms/kitchen/FoodItems.h"
#include "game/rooms/kitchen/StockedFood.h"

namespace game {

void Plate::showPlate(bool shown) {
    if (auto* image = getComponent<eng::Image>()) image->setEnabled(shown);
}

int Plate::itemsLeft() const {
    if (!ItemsParent) return 0;
    eng::Transform& items = ItemsParent->transform();
    // The waiting copies are added once, from the first child, because that number is kept on the
    // template the copies share. With 3 items here and 4 unmade, the result is 7.
    int left = items.childCount();
    // Only a few copies of a kind are alive at once; the others count too.
    if (left > 0)
        if (auto* stocked = items.child(0)->gameObject().getComponent<StockedFood>())
            left += stocked->waitingCopies();
    return left;
}

void Plate::giveItemToPlate(eng::GameObject& item) {
    isAquired = true;
    if (plusSign) plusSign->setActive(false);
    if (ItemPosition) item.transform().setPosition(ItemPosition->transform().position());
    // The item has to be under ItemsParent before the label is set below, or itemsLeft() would
    // miss it.
    if (ItemsParent) item.transform().setParent(&ItemsParent->transform(), true);
    auto* food = item.getComponent<FoodItems>();
    if (auto* image = item.getComponent<eng::Image>()) {
        image->raycastTarget = true;
        image->setNativeSize();
    }
    if (food) {
        item.transform().setLocalScale(
            {food->defaultScale, food->defaultScale, food->defaultScale});
        food->plate = this;
        food->isDragable = true;
        food->orignalPos = ItemPosition;
        food->placeItemOnOriginalPosition();
    }
    if (numberOfItmsText) {
        numberOfItmsText->gameObject().setActive(true);
        if (itemsLeft() < 2)
            numberOfItmsText->gameObject().setActive(false);
        else
            setNumberOfItemsAvailable();
    }
    showPlate(!food || food->shouldPlateVisible);
    item.setActive(true);
}

void Plate::setNumberOfItemsAvailable() {
    if (numberOfItmsText) numberOfItmsText->text = std::to_string(itemsLeft()) + "x";
}

void Plate::makePlateFree() {
    showPlate(true);
    if (itemsLeft() > 0) {
        setNumberOfItemsAvailable();
        if (numberOfItmsText) numberOfItmsText->gameObject().setActive(true);
        return;
    }
    if (numberOfItmsText) numberOfItmsText->gameObject().setActive(false);
    isAquired = false;
    if (plusSign) plusSign->setActive(true);
}

}  // namespace game
