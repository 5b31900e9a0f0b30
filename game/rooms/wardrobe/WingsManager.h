#pragma once
// The wings bar of the wardrobe.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

namespace game {

class WingsManager : public CharacterSkinAssetManager {
  public:
    void updateAssets() override { updateAssetsOf(WardrobeSlot::Wings); }
};

}  // namespace game
