/*
 * Gives the shelf items their common behaviour: copying onto the shelf, freeing a slot and flying
 * home when released. A template copies its whole shelf unit, the manager lists the new item, and
 * the plus signs are then adjusted. The manager is looked up at each call, so outside the tub room
 * the shelf steps do nothing.
 */
#include "game/rooms/tub/TubSceneThings.h"

#include <SDL.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/TouchManager.h"
#include "game/rooms/tub/TubManager.h"

namespace game {

TubManager* TubSceneThings::tubManager() const {
    return TubManager::of(*this);
}

// isMoving is cleared before the flight home starts; WaterSlpashes tests that flag, so a towel
// with it cleared does not dry the unicorn. The rigid body goes even when the item cannot be
// dragged.
void TubSceneThings::onPointerUp(eng::PointerEventData&) {
    if (isDragable) {
        isMoving = false;
        placeItemOnOriginalPosition();
    }
    removeRigiBodyComponent();
}

void TubSceneThings::startMakingCloneOfRemainingTubItems() {
    TubManager* manager = tubManager();
    if (!manager || !manager->scrollParent) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' has no shelf to go on",
                    gameObject().name().c_str());
        return;
    }
    TubSceneThings* item = copyWithShelfUnit();
    if (!item) return;
    eng::GameObject& copy = item->shelfUnit();
    // Templates may rest with the box and pointer input off, so both are switched on for the copy.
    if (auto* box = item->getComponent<eng::BoxCollider2D>()) box->setEnabled(true);
    manager->selectedItems.push_back(item);
    if (auto* image = item->getComponent<eng::Image>()) image->raycastTarget = true;
    copy.transform().setParent(&manager->scrollParent->transform(), true);
    copy.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // Comes last, so the plus signs are counted with the new unit already on the shelf.
    manager->adjustPluseStrength();
}

// Builds the copy at this item's position, whatever unit surrounds it. The caller receives the
// item, not the unit, and still has to parent it.
TubSceneThings* TubSceneThings::copyWithShelfUnit() {
    eng::GameObject& templ = shelfUnit();
    // True for a soap, whose unit is its dish; a bomb is its own unit.
    bool inUnit = &templ != &gameObject();
    eng::GameObject* copy = eng::GameObject::instantiate(templ);
    if (!copy) return nullptr;
    copy->transform().setPosition(transform().position());
    copy->transform().setRotationZ(0.0f);
    // A unit around the item (a soap's dish) holds the new item as its first child.
    eng::Transform* itemObject =
        inUnit ? (copy->transform().childCount() > 0 ? copy->transform().child(0) : nullptr)
               : &copy->transform();
    auto* item = itemObject ? itemObject->gameObject().getComponent<TubSceneThings>() : nullptr;
    if (!item) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "a copy of '%s' lost its item",
                    gameObject().name().c_str());
        // The half-made copy is destroyed here, and the null item is what the caller gets.
        eng::GameObject::destroy(copy);
    }
    return item;
}

// Passes on the parent's index among its siblings: for a soap lying in the third dish of the row
// that is 2. The count is left to the kinds that override this.
void TubSceneThings::itemUsed(int) {
    TubManager* manager = tubManager();
    eng::Transform* holder = transform().parent();
    if (manager && holder) manager->adjustPlusSignOnTable(holder->siblingIndex());
}

void TubSceneThings::placeItemOnOriginalPosition() {
    returnToParent({});
}

// Without a parent nothing moves and `then` is not run.
void TubSceneThings::returnToParent(std::function<void()> then) {
    if (!parent) return;
    eng::Tween::move(transform(), parent->transform().position(), kReturnSeconds)
        .onComplete([self = eng::Ref<TubSceneThings>(this), then = std::move(then)] {
            // Half a second passes during the flight, so the item and its place are tested again.
            if (!self || !self->parent) return;
            self->transform().setParent(&self->parent->transform(), true);
            self->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
            self->playItemDropSound();
            if (then) then();
        });
}

}  // namespace game
