/*
 * Restarts the drop of the sweets, stopping a running one so two don't overlap.
 */
#include "game/rooms/tub/bombs/CandiesDropEffect.h"

namespace game {

void CandiesDropEffect::startEffectOfCandy() {
    dropIntoTub::hideAll(candiesInTub);
    stopAllRoutines();
    startRoutine(dropIntoTub::drop(candiesInTub, ps, dropSound, landSound));
}

}  // namespace game
