/*
 * Keeps one bar's marker in step with the stored look and with taps, and lets pieces ask whether
 * pants may go on. The marker moves through setIndication, which also records the selection that
 * sendEventOfSelections reads later. The pants permission is held by the shared manager, so the
 * dress, shirt and pants bars see one value.
 */
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

#include <SDL.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "game/rooms/wardrobe/DressUpManager.h"
#include "game/rooms/wardrobe/WardrobeSlotKeys.h"

namespace game {

void CharacterSkinAssetManager::updateAssetsOf(WardrobeSlot slot) {
    const WardrobeSlotKeys& keys = wardrobeSlotKeys(slot);
    const int character = gameManager ? gameManager->selectedCharacterNumber : 0;
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    const bool worn = prefs.getInt(GameConstants::wardrobeKey(keys.flag, character), 0) == 1;
    const int index = prefs.getInt(GameConstants::wardrobeKey(keys.index, character), 0);
    // The stored index is checked against the pieces at hand before use: with 10 pieces, a stored
    // 12 falls through to the warning and the remove button.
    if (worn && index >= 0 && index < static_cast<int>(assets.size()) && assets[index]) {
        setIndication(assets[index]->transform(), assets[index]->assetNumber, true);
        return;
    }
    if (worn)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "the stored %s piece %d is not in the wardrobe; its bar shows none",
                    keys.category, index);
    if (removeButton) setIndication(removeButton->transform(), 0, false);
}

void CharacterSkinAssetManager::sendEventOfSelections() {
    if (!isAssetSelected) return;
    for (const eng::Ref<DressUp>& asset : assets)
        if (asset && asset->assetNumber == selectedAssetNumber) {
            asset->sendEvent();
            return;
        }
}

void CharacterSkinAssetManager::setIndication(eng::Transform& positionOfIndication, int assetNumber,
                                              bool assetSelected) {
    if (indication) {
        indication->transform().setParent(&positionOfIndication);
        indication->setActive(true);
        indication->transform().setPosition(positionOfIndication.position());
    }
    isAssetSelected = assetSelected;
    // The old number stays when nothing is selected, so isAssetSelected has to be tested before it
    // is read.
    if (assetSelected) selectedAssetNumber = assetNumber;
}

// Without a manager pants are refused.
bool CharacterSkinAssetManager::canApplyPant() const {
    return gameManager && gameManager->canApplyPant();
}

void CharacterSkinAssetManager::pantCantApplay() {
    if (gameManager) gameManager->canPantApplies = false;
}

void CharacterSkinAssetManager::pantCanApplay() {
    if (gameManager) gameManager->canPantApplies = true;
}

}  // namespace game
