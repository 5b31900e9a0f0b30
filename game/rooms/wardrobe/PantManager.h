#pragma once
// The pants bar of the wardrobe.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

namespace game {

class PantManager : public CharacterSkinAssetManager {
  public:
    void updateAssets() override { updateAssetsOf(WardrobeSlot::Pant); }
};

}  // namespace game
