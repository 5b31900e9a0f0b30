#pragma once
// The dress bar. It reaches the shirt and pants bars through one piece of each, since a dress
// takes the shirt's flag off and a long dress takes the pants off.
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/Pants.h"
#include "game/rooms/wardrobe/Shirts.h"

namespace game {

class DressSelectManager : public CharacterSkinAssetManager {
  public:
    eng::Ref<Shirts> shirt;
    eng::Ref<Pants> pants;

    void updateAssets() override { updateAssetsOf(WardrobeSlot::Dress); }
    void removeShirt() override {
        if (shirt) shirt->removeShirtFromDress();
    }
    void removePents() override {
        if (pants) pants->removeAsset();
    }
};

}  // namespace game
