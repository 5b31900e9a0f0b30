#pragma once
// The wardrobe as the game builds it, headless, on a store the test fills first; a child's finger
// that opens a category and taps its pieces.
#include <string>

#include "engine/core/Engine.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "game/rooms/wardrobe/DressUpManager.h"
#include "game/rooms/wardrobe/WardrobeScene.h"
#include "game/rooms/wardrobe/WardrobeSlotKeys.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

class WardrobeFixture : public eng::test::SceneFixture {
  protected:
    using Slot = WardrobeSlot;

    /// Past the first play, so the hand stays away.
    void markLessonsDone() {
        store.setInt(std::string(GameConstants::isFirstTimeDressupTutorialRun), 1);
        store.setInt(std::string(GameConstants::isAllTutorialRun), 1);
    }
    void openWardrobe() {
        engine->scenes().registerScene(std::string(GameConstants::Dressup_SN), buildWardrobeScene);
        openScene(std::string(GameConstants::Dressup_SN));
    }

    DressUpManager& wardrobe() {
        return *engine->scenes()
                    .activeScene()
                    ->find("Game Manager")
                    ->getComponent<DressUpManager>();
    }
    Character& unicorn() { return *wardrobe().selectedCharacter; }
    UiManager& hud() { return *wardrobe().uiManager; }
    CharacterSkinAssetManager& bar(Slot slot) {
        return *wardrobe().characterSkinAssetManager.at(static_cast<size_t>(slot));
    }
    DressUp& piece(Slot slot, int n) { return *bar(slot).assets.at(static_cast<size_t>(n)); }

    /// Opens the slot's category by its icon, then taps the piece; a piece out of the row's view
    /// is reached through its button's action, as a scroll and a tap would.
    void choose(Slot slot, int n) {
        eng::test::tap(*engine, *wardrobe().selectionIcons.at(static_cast<size_t>(slot)));
        frames(1);
        DressUp& p = piece(slot, n);
        if (isInView(p))
            eng::test::tap(*engine, p.gameObject());
        else
            p.clickOnAsset();
        frames(1);
    }
    void remove(Slot slot) {
        eng::test::tap(*engine, *wardrobe().selectionIcons.at(static_cast<size_t>(slot)));
        frames(1);
        eng::test::tap(*engine, *bar(slot).removeButton);
        frames(1);
    }

    int stored(Literal key, int character = GameConstants::defaultCharacterNumber) {
        return store.getInt(GameConstants::wardrobeKey(key, character), 0);
    }
    int worn(Slot slot, int character = GameConstants::defaultCharacterNumber) {
        return stored(wardrobeSlotKeys(slot).flag, character);
    }
    int index(Slot slot, int character = GameConstants::defaultCharacterNumber) {
        return stored(wardrobeSlotKeys(slot).index, character);
    }
    void wear(Slot slot, int n, int character = GameConstants::defaultCharacterNumber) {
        store.setInt(GameConstants::wardrobeKey(wardrobeSlotKeys(slot).flag, character), 1);
        store.setInt(GameConstants::wardrobeKey(wardrobeSlotKeys(slot).index, character), n);
    }
    /// The bar's marker sits on its remove button.
    bool markerOnRemove(Slot slot) {
        CharacterSkinAssetManager& b = bar(slot);
        return b.indication->transform().parent() == &b.removeButton->transform() &&
               !b.isAssetSelected;
    }
    bool markerOn(Slot slot, int n) {
        CharacterSkinAssetManager& b = bar(slot);
        return b.indication->transform().parent() == &piece(slot, n).transform() &&
               b.isAssetSelected && b.selectedAssetNumber == n;
    }

  private:
    // Wholly inside the bar's view: the row is the piece's parent, the view the row's.
    bool isInView(const DressUp& p) {
        const eng::GameObject& view = p.transform().parent()->parent()->gameObject();
        const float half = view.getComponent<eng::Graphic>()->size.x / 2 - kPieceHalfWidth;
        const float dx =
            eng::test::screenPointOf(p.gameObject()).x - eng::test::screenPointOf(view).x;
        return dx > -half && dx < half;
    }
    static constexpr float kPieceHalfWidth = 80.0f;
};

}  // namespace game::test
