/*
 * Puts shirts on and off; choosing one also clears the dress's flag through the bar, which makes
 * pants allowed again.
 */
#include "game/rooms/wardrobe/Shirts.h"

#include "game/character/Character.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUpManager.h"

namespace game {

void Shirts::assignAsset() {
    CharacterSkinAssetManager* bar = assetManager.get();
    DressUpManager* m = manager();
    if (!bar || !m) return;
    DressUp::assignAsset();
    // Ends in removeDressFromShirt, which does not call back to the shirt, so the two cannot loop.
    bar->removeDress();
    storeWorn(1);
    storeIndex();
    m->assignShirtToCharacter(asset);
    m->playHapyAnimation();
}

void Shirts::removeAsset() {
    DressUp::removeAsset();
    storeWorn(0);
    if (Character* c = unicorn()) c->removeShirt();
}

void Shirts::removeShirtFromDress() {
    storeWorn(0);
    DressUp::removeAsset();
}

}  // namespace game
