#include "game/rooms/wardrobe/PlainDressUp.h"

#include "game/rooms/wardrobe/DressUpManager.h"

namespace game {

void PlainDressUp::assignAsset() {
    DressUp::assignAsset();
    storeWorn(1);
    storeIndex();
    putOn(asset);
    if (DressUpManager* m = manager()) m->playHapyAnimation();
}

void PlainDressUp::removeAsset() {
    DressUp::removeAsset();
    storeWorn(0);  // the index stays: the bar remembers the last piece
    takeOff();
}

}  // namespace game
