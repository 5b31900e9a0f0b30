#pragma once
// The accessories bar of the wardrobe (bows, crowns, flowers).
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

namespace game {

class AssesoriesManager : public CharacterSkinAssetManager {
  public:
    void updateAssets() override { updateAssetsOf(WardrobeSlot::Assesories); }
};

}  // namespace game
