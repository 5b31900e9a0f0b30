/*
 * Handles taps on a piece button and holds the steps the pieces share: effects, marker, stored
 * keys and lock. A tap on an unlocked piece runs the virtual assignAsset, whose overrides add the
 * storing and the sprite change around the base step. A locked one opens the video dialogue, and
 * its reward later unlocks the piece and takes the same path.
 */
#include "game/rooms/wardrobe/DressUp.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/UiManager.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUpManager.h"
#include "game/rooms/wardrobe/WardrobeSlotKeys.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {

DressUpManager* DressUp::manager() const {
    return assetManager ? assetManager->gameManager.get() : nullptr;
}

Character* DressUp::unicorn() const {
    DressUpManager* m = manager();
    return m ? m->selectedCharacter.get() : nullptr;
}

// Flag and index are written under the keys updateAssetsOf reads at the next start, where only a
// flag of 1 counts as worn.
void DressUp::storeWorn(int flag) const {
    if (DressUpManager* m = manager())
        eng::PreferenceStore::current().setInt(
            GameConstants::wardrobeKey(wardrobeSlotKeys(slot_).flag, m->selectedCharacterNumber),
            flag);
}

void DressUp::storeIndex() const {
    if (DressUpManager* m = manager())
        eng::PreferenceStore::current().setInt(
            GameConstants::wardrobeKey(wardrobeSlotKeys(slot_).index, m->selectedCharacterNumber),
            assetNumber);
}

void DressUp::assignAsset() {
    if (assetParticles) assetParticles->play();
    playSelectionSound();
    if (assetManager) assetManager->setIndication(transform(), assetNumber, true);
}

// The number passed is ignored because nothing is selected, so any piece of the bar can clear the
// marker.
void DressUp::removeAsset() {
    if (assetManager && assetManager->removeButton)
        assetManager->setIndication(assetManager->removeButton->transform(), assetNumber, false);
}

void DressUp::giveRewardWatchVideo() {
    assignAsset();
}

void DressUp::sendEvent() {
    if (!VelvetmaneGameEvents::instace) return;
    const WardrobeSlotKeys& keys = wardrobeSlotKeys(slot_);
    VelvetmaneGameEvents::instace->Dressup_Asseeories_Name_Number(
        keys.category, keys.itemPrefix + std::to_string(assetNumber));
}

bool DressUp::isLocked() const {
    return watchVideoIcon && watchVideoIcon->activeSelf();
}

void DressUp::clickOnAsset() {
    if (!isLocked()) {
        assignAsset();
        return;
    }
    DressUpManager* m = manager();
    auto* offer = getComponent<RewardedAdAdapter>();
    // The dialogue needs the adapter, which the scene adds only to locked pieces; if the manager,
    // its UI or the adapter is absent the tap does nothing.
    if (m && m->uiManager && offer) m->uiManager->openWatchAdDialogue(*offer);
}

void DressUp::doUnlockAsset() {
    if (watchVideoIcon) watchVideoIcon->setActive(false);
}

void DressUp::playSelectionSound() {
    if (DressUpManager* m = manager()) m->playAssetSound();
}

}  // namespace game
