#pragma once
// The shirt bar. It reaches the dress bar through one of its dresses, since a shirt takes the
// dress's flag off.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/Dresses.h"

namespace game {

class ShirtManager : public CharacterSkinAssetManager {
  public:
    eng::Ref<Dresses> dress;

    void updateAssets() override { updateAssetsOf(WardrobeSlot::Shirt); }
    void removeDress() override {
        if (dress) dress->removeDressFromShirt();
    }
};

}  // namespace game
