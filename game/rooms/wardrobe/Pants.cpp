/*
 * Refuses pants while canApplyPant is false, returning before the base step so that nothing is
 * stored, marked or counted.
 */
#include "game/rooms/wardrobe/Pants.h"

#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUpManager.h"

namespace game {

void Pants::assignAsset() {
    if (!assetManager || !assetManager->canApplyPant()) {
        if (DressUpManager* m = manager()) m->refuseAsset(*this);
        return;
    }
    PlainDressUp::assignAsset();
}

}  // namespace game
