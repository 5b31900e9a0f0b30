/*
 * Runs one shop entry: start() finds and fills the price label, and a tap leads to clickOnItem()
 * for goods paid in stars or to clickOnToyItem() for toys. Both draw a random basket slot, put a
 * copy of the template under it with intoSlot() and slide the copy to the slot's place. A bought
 * item is then listed in the manager's selectedItems, while a toy leaves the basket for the water
 * as soon as its slide ends.
 */
#include "game/rooms/tub/shop/PickTubSceneItem.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/character/Basket_Character.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Toy.h"
#include "game/kit/StarFlight.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/TubSceneThings.h"

namespace game {

namespace {

void playOnce(const eng::Ref<eng::AudioSource>& sound) {
    if (sound) sound->play();
}

}  // namespace

void PickTubSceneItem::start() {
    eng::Transform& self = transform();
    // Children count from 0, so child(1) needs at least two of them; if either level is missing,
    // label ends up null and no price is written.
    eng::Transform* label = self.childCount() > 1 ? self.child(1) : nullptr;
    label = label && label->childCount() > 1 ? label->child(1) : nullptr;
    priceText = label ? label->gameObject().getComponent<eng::Text>() : nullptr;
    if (!priceText)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "shop entry '%s' has no price label",
                    gameObject().name().c_str());
    // Done before the label is written, so that a video entry shows 0, and before the return
    // below, so that it is free even without a label.
    if (isWatchVideoDependent) makeFree();
    if (!priceText) return;
    if (tubSceneThings)
        priceText->text = std::to_string(tubSceneThings->priceOfItem);
    else if (Toy* given = toy ? toy->getComponent<Toy>() : nullptr)
        priceText->text = std::to_string(given->priceOfItem);
}

void PickTubSceneItem::makeFree() {
    if (watchVideoBase) watchVideoBase->setActive(false);
    isWatchVideoDependent = false;
    // The price is cleared on the template itself, which clickOnItem() reads afresh at each tap.
    if (tubSceneThings) tubSceneThings->priceOfItem = 0;
}

void PickTubSceneItem::unlockItemAfterWatchingAd() {
    makeFree();
}

eng::Transform* PickTubSceneItem::pickBasketSlot() {
    randomNumber = eng::Engine::get().random().range(0, static_cast<int>(basketPosition.size()));
    if (basketPosition.empty() || !basketPosition[static_cast<size_t>(randomNumber)]) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "shop entry '%s' has no basket slot",
                    gameObject().name().c_str());
        return nullptr;
    }
    return &basketPosition[static_cast<size_t>(randomNumber)]->transform();
}

void PickTubSceneItem::intoSlot(eng::GameObject& copy, eng::Transform& slot,
                                eng::GameObject& colliderOwner) {
    // For a soap the two objects differ: the dish moves into the slot, but the collider switched
    // on is the soap's own. A toy passes the same object twice.
    copy.setActive(true);
    copy.transform().setParent(&slot, true);
    // Set after the reparenting, so that the size is 1 relative to the slot whatever scale the
    // copy had before.
    copy.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* box = colliderOwner.getComponent<eng::BoxCollider2D>()) box->setEnabled(true);
}

void PickTubSceneItem::clickOnItem() {
    TubManager* manager = tubManager.get();
    EconomyHandler* economy = EconomyHandler::instance.get();
    if (!tubSceneThings || !manager || !economy) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "shop entry '%s' has nothing to sell",
                    gameObject().name().c_str());
        return;
    }
    UiManager* hud = manager->uiManager.get();
    int price = tubSceneThings->priceOfItem;
    // A balance equal to the price is enough: 25 stars buy an item for 25, while 24 open the star
    // dialog and leave the balance alone.
    if (economy->GET_SET_STARS_VALUE() < price) {
        if (itemBuySounds && noStarsSound) itemBuySounds->playOneShot(noStarsSound);
        if (hud) hud->showMoreStarsWatchVideo();
        return;
    }
    economy->SUBTRACT_FROM_STARS(price);
    if (price != 0) startRoutine(playAnimationOfStars());

    eng::Transform* slot = pickBasketSlot();
    if (!slot) return;
    // A soap is bought with its dish: the dish is copied, and its first child is the new soap.
    TubSceneThings* item = tubSceneThings->copyWithShelfUnit();
    if (!item) return;
    eng::GameObject* copy = &item->shelfUnit();
    intoSlot(*copy, *slot, item->gameObject());
    eng::Tween::move(copy->transform(), slot->position(), kToBasketSeconds);
    item->itemBought();
    manager->selectedItems.push_back(item);
    if (manager->basket_Character) manager->basket_Character->playHappyAnimation();
    playOnce(itemBuySounds);
}

eng::Routine PickTubSceneItem::playAnimationOfStars() {
    // Whole-number division drops the rest: a price of 23 sends 23 / 5 = 4 stars, and a price
    // below 5 sends none.
    const int flying = tubSceneThings ? tubSceneThings->priceOfItem / kStarsPerFlyingStar : 0;
    return flyStars({starClone, parent, positionOfStart, positionOfEnd}, flying,
                    [manager = tubManager] {
                        if (manager && manager->uiManager) manager->uiManager->playStarsCounter();
                    });
}

void PickTubSceneItem::clickOnToyItem() {
    TubManager* manager = tubManager.get();
    if (!toy || !manager) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "toy entry '%s' has no toy",
                    gameObject().name().c_str());
        return;
    }
    eng::Transform* slot = pickBasketSlot();
    if (!slot) return;
    eng::GameObject* copy = eng::GameObject::instantiate(*toy);
    if (!copy) return;
    copy->transform().setPosition(toy->transform().position());
    copy->transform().setRotationZ(0.0f);
    intoSlot(*copy, *slot, *copy);
    // The toy or the room may be destroyed during the 0.3 s slide; these references let the
    // callback notice that and do nothing.
    eng::Ref<eng::GameObject> given(copy);
    eng::Ref<TubManager> room(manager);
    eng::Tween::move(copy->transform(), slot->position(), kToBasketSeconds)
        .onComplete([given, room] {
            if (!given || !room) return;
            TouchManager* touches = room->touchManager.get();
            // Out of the basket and under the first touch parent; without one the toy stays a
            // child of its slot.
            if (touches && !touches->parents.empty() && touches->parents[0])
                given->transform().setParent(&touches->parents[0]->transform(), true);
            const auto& places = room->positionOfToys;
            if (!places.empty()) {
                // Each toy draws its own place, so two toys can land on the same one. With no
                // places listed, a toy stays where the slide left it.
                int at = eng::Engine::get().random().range(0, static_cast<int>(places.size()));
                if (places[static_cast<size_t>(at)])
                    given->transform().setPosition(
                        places[static_cast<size_t>(at)]->transform().position());
            }
            if (auto* image = given->getComponent<eng::Image>()) image->raycastTarget = true;
            // It bobs where it landed, as a toy let go on the water does.
            if (auto* floater = given->getComponent<Toy>()) {
                // Read after the new parent and place are set, so that the offset is in the new
                // parent's units, and stored before landOnWater() starts the bobbing.
                floater->posOffset = given->transform().localPosition();
                floater->landOnWater();
            }
        });
    if (manager->basket_Character) manager->basket_Character->playHappyAnimation();
    if (manager->uiManager) manager->uiManager->updateStars();
    playOnce(itemBuySounds);
}

}  // namespace game
