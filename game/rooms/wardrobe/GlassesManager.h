#pragma once
// The glasses bar of the wardrobe.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

namespace game {

class GlassesManager : public CharacterSkinAssetManager {
  public:
    void updateAssets() override { updateAssetsOf(WardrobeSlot::Glasses); }
};

}  // namespace game
