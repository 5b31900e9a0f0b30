/*
 * Turns the end of a touch into either a used bomb or a return to the shelf. Pointer-down notes
 * the bomb's slot while it is still a child of the shelf; pointer-up then calls giveEffect after a
 * drag, or returnToSlot after a tap. Stock is kept by EconomyHandler: buying adds to it, use
 * subtracts from it, and the shelf gets one copy per bomb in stock.
 */
#include "game/rooms/tub/bombs/BombEffect.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/TubManager.h"

namespace game {

void BombEffect::onPointerDown(eng::PointerEventData& e) {
    // A bomb caught on its way back keeps the slot it first came from.
    if (parent && transform().parent() == &parent->transform()) {
        slotAt_ = transform().position();
        slotIndex_ = transform().siblingIndex();
    }
    // Comes last, so the slot is read while the bomb still sits where the touch found it.
    TubSceneThings::onPointerDown(e);
}

void BombEffect::onPointerUp(eng::PointerEventData&) {
    bool dragged = isMoving;
    removeRigiBodyComponent();
    if (dragged)
        giveEffect();
    else
        returnToSlot();
}

void BombEffect::returnToSlot() {
    if (!parent || transform().parent() == &parent->transform()) return;
    eng::Tween::move(transform(), slotAt_, kReturnSeconds)
        .onComplete([self = eng::Ref<BombEffect>(this)] {
            // The bomb or its shelf may be gone by the time the tween ends, hence the Ref and this
            // check.
            if (!self || !self->parent) return;
            eng::Transform& shelf = self->parent->transform();
            self->transform().setParent(&shelf, true);
            // The bomb is already a child here, so childCount includes it. With slotIndex_ 5 and a
            // shelf now holding 4, min(5, 3) puts it last.
            self->transform().setSiblingIndex(std::min(self->slotIndex_, shelf.childCount() - 1));
            eng::Vec3 p = self->transform().localPosition();
            self->transform().setLocalPosition({p.x, p.y, 0.0f});
            self->playItemDropSound();
        });
}

void BombEffect::makeClonesOfRemaingItems() {
    int count = EconomyHandler::instance ? EconomyHandler::instance->itemCount(bOMBEFFECT) : 0;
    for (int i = 0; i < count; ++i) startMakingCloneOfRemainingTubItems();
}

void BombEffect::itemBought() {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Tub_Item_Name_Number(
            std::string("BOMB_SELECTED_") + std::string(GameConstants::memberName(bOMBEFFECT)));
    if (EconomyHandler::instance) EconomyHandler::instance->addItems(bOMBEFFECT, 1);
}

void BombEffect::itemUsed(int numberOfItems) {
    if (EconomyHandler::instance)
        EconomyHandler::instance->subtractItems(bOMBEFFECT, numberOfItems);
    TubSceneThings::itemUsed(numberOfItems);
}

void BombEffect::giveEffect() {
    itemUsed(1);
    if (bombEffectSound) {
        if (!bombEffectSoundClips.empty()) {
            int pick =
                eng::Engine::get().random().range(0, static_cast<int>(bombEffectSoundClips.size()));
            bombEffectSound->clip = bombEffectSoundClips[static_cast<size_t>(pick)];
            bombEffectSound->play();
        }
        // A one-shot, so the next bomb's sound does not cut a landing still fizzing.
        bombEffectSound->playOneShot(landSound);
    }
    TubManager* manager = tubManager();
    UiManager* hud = manager ? manager->uiManager.get() : nullptr;
    if (manager) {
        // Clearing comes before this bomb's objects are shown; the other way round, it could hide
        // them again.
        manager->offPriviousEffect();
        manager->deleteValueOfTubScene();
        if (hud) hud->saveBathValues();
        manager->removeDirt();
        // Raised before the stars are checked, so this bomb's own share counts towards them.
        if (hud) hud->increaseTheValueOfOperatedButton(kMeterRaise, OperationType::Shower);
        manager->giveStarsIfAvailable();
    }
    for (auto& effect : effectImages)
        if (effect) effect->setActive(true);
    if (waterLayerImages.size() > waterLayers.size())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' has %zu water layers for %zu water images",
                    gameObject().name().c_str(), waterLayers.size(), waterLayerImages.size());
    // Stops at the shorter list: with 3 images and 2 sprites, the third image keeps its old look.
    for (size_t i = 0; i < waterLayerImages.size() && i < waterLayers.size(); ++i)
        if (waterLayerImages[i]) waterLayerImages[i]->sprite = waterLayers[i];
    if (manager) {
        auto& items = manager->selectedItems;
        items.erase(std::remove(items.begin(), items.end(), eng::Ref<TubSceneThings>(this)),
                    items.end());
    }
    // Subclasses go on using their members after this returns, which works because the object
    // lasts until the end of the frame.
    eng::GameObject::destroy(&gameObject());
}

}  // namespace game
