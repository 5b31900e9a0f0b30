#pragma once
// The hair bar of the wardrobe.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"

namespace game {

class HairsManager : public CharacterSkinAssetManager {
  public:
    void updateAssets() override { updateAssetsOf(WardrobeSlot::Hairs); }
};

}  // namespace game
