#pragma once
// The eyes bar of the wardrobe.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

namespace game {

class EyesSelectionManager : public CharacterSkinAssetManager {
  public:
    void updateAssets() override { updateAssetsOf(WardrobeSlot::Eyes); }
};

}  // namespace game
