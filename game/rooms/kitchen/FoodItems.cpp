/*
 * Carries a draggable item from its plate to the unicorn or back. A press lifts it into the drag
 * layer, and the release asks sendFoodItemOnCharacter whether the unicorn took it: on false the
 * item returns under its plate and slides home. The default eating shrinks the item and leaves the
 * freeing of the plate, the call for the next items and the destruction to the end of that tween.
 */
#include "game/rooms/kitchen/FoodItems.h"

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/TouchManager.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/Plate.h"

namespace game {

KitchenManager* FoodItems::kitchenManager() const {
    return KitchenManager::of(*this);
}

void FoodItems::pickUp(float raise) {
    AddRigidBodyToChildObjects();
    if (touchManager) touchManager->DoOffTriggerIfOn();
    // A pick-up during the slide home takes the item out of it.
    eng::Tween::killTweensOf(transform());
    // Rotation goes back to defaultRotation, so an item that lay tilted is held straight. Local z
    // is set to 0 below while x is kept.
    transform().setRotationZ(defaultRotation);
    eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y + raise, 0.0f});
    moveToDragLayer();
}

void FoodItems::onPointerDown(eng::PointerEventData&) {
    if (!isDragable) return;
    isMoving = true;
    if (eatCharacter) eatCharacter->setOpenMouth();
    pickUp(kPickRaise);
    refreshPlateLabel();
    transform().setLocalScale({defaultScale, defaultScale, defaultScale});
    doChangesOnPick();
}

void FoodItems::onDrag(eng::PointerEventData& e) {
    if (!isDragable) return;
    if (eatCharacter) eatCharacter->setOpenMouth();
    Touch_Drag::onDrag(e);
}

void FoodItems::onPointerUp(eng::PointerEventData&) {
    if (isDragable) {
        if (eatCharacter) eatCharacter->setNormalMouth();
        isMoving = false;
        if (!eatCharacter || !eatCharacter->sendFoodItemOnCharacter(*this)) {
            if (plate && plate->ItemsParent) {
                transform().setParent(&plate->ItemsParent->transform(), true);
                refreshPlateLabel();
            }
            placeItemOnOriginalPosition();
        }
    }
    // Outside the isDragable check, so the body is also removed when dragging was switched off
    // between press and release.
    removeRigiBodyComponent();
}

void FoodItems::refreshPlateLabel() {
    if (plate) plate->setNumberOfItemsAvailable();
}

void FoodItems::placeItemOnOriginalPosition() {
    // Without orignalPos there is no slide and no drop sound, and the item stays where it was let
    // go.
    if (!orignalPos) return;
    eng::Tween::move(transform(), orignalPos->transform().position(), kReturnSeconds)
        .onComplete([self = eng::Ref<FoodItems>(this)] {
            if (self) self->playItemDropSound();
        });
}

void FoodItems::startMakingCloneOfRemainingTubItems() {
    KitchenManager* manager = kitchenManager();
    eng::Transform* basket = parentAt(0);
    if (!manager || !basket) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' has no kitchen basket to go in",
                    gameObject().name().c_str());
        return;
    }
    eng::GameObject* copy = eng::GameObject::instantiate(gameObject(), basket);
    if (!copy) return;
    copy->transform().setPosition(transform().position());
    copy->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* food = copy->getComponent<FoodItems>()) manager->selectedItems.emplace_back(food);
}

void FoodItems::sendNextItems() {
    if (touchManager) touchManager->sendNextItemsIfAvailable();
}

void FoodItems::eatItem() {
    KitchenManager* manager = kitchenManager();
    if (manager) manager->playEatingAnimation();
    eng::Tween::scale(transform(), {0.0f, 0.0f, 0.0f}, kShrinkSeconds)
        .onComplete([self = eng::Ref<FoodItems>(this)] {
            // The plate is freed before the next items are asked for, because the kitchen's
            // lay-out skips a plate that is still marked isAquired. The destroy comes last, since
            // the calls before it still use self.
            if (!self) return;
            if (self->plate) self->plate->makePlateFree();
            if (KitchenManager* m = self->kitchenManager()) m->playHapyAnimation();
            self->sendNextItems();
            eng::GameObject::destroy(&self->gameObject());
        });
}

}  // namespace game
