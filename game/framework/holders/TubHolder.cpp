#include "game/framework/holders/TubHolder.h"

#include "game/framework/touch/Floater.h"

namespace game {

void TubHolder::placeItemOnHolder(eng::GameObject& item) {
    auto* floater = item.getComponent<Floater>();
    // A floater is not slid down to the level: it would slide away and then jump back to the
    // point it bobs around.
    placeOnLevel(item, !floater);
    if (!floater) return;
    floater->posOffset = item.transform().localPosition();
    floater->landOnWater();
}

}  // namespace game
