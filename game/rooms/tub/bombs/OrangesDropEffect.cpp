/*
 * Restarts the drop; an unfinished earlier one is stopped, lest it show oranges too.
 */
#include "game/rooms/tub/bombs/OrangesDropEffect.h"

namespace game {

void OrangesDropEffect::startEffectOfOranges() {
    dropIntoTub::hideAll(orangesInTub);
    stopAllRoutines();
    startRoutine(dropIntoTub::drop(orangesInTub, ps, dropSound, landSound));
}

}  // namespace game
