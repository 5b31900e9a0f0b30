/*
 * Puts dresses on and off and keeps the shirt and pants slots in step with them. assignAsset works
 * through its own bar, whose links reach one shirt and one pants piece, then stores the dress and
 * hands its sprite to the manager.
 */
#include "game/rooms/wardrobe/Dresses.h"

#include <algorithm>
#include <array>

#include "game/character/Character.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUpManager.h"

namespace game {
namespace {
constexpr std::array<int, 5> kLongDresses = {0, 1, 5, 13, 14};
}  // namespace

bool Dresses::isLongDress(int assetNumber) {
    return std::find(kLongDresses.begin(), kLongDresses.end(), assetNumber) != kLongDresses.end();
}

void Dresses::assignAsset() {
    CharacterSkinAssetManager* bar = assetManager.get();
    DressUpManager* m = manager();
    if (!bar || !m) return;
    // Dress 5 is in the list, so pants come off and are refused; dress 2 is not, so pants are
    // allowed again.
    if (isLongDress(assetNumber)) {
        bar->removePents();
        bar->pantCantApplay();
        DressUp::assignAsset();
    } else {
        DressUp::assignAsset();
        bar->pantCanApplay();
    }
    bar->removeShirt();
    storeWorn(1);
    storeIndex();
    m->assignDressToCharacter(asset);
    m->playHapyAnimation();
}

void Dresses::removeAsset() {
    DressUp::removeAsset();
    storeWorn(0);
    if (Character* c = unicorn()) c->removeDress();
}

void Dresses::removeDressFromShirt() {
    if (!assetManager) return;
    assetManager->pantCanApplay();
    storeWorn(0);
    DressUp::removeAsset();
}

}  // namespace game
