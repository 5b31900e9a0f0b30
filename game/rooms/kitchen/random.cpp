/*
 * Decides once, at start, whether to show a finger: the stored Clean_Dirt step must be 1, and
 * plus1 is tried before plus2, so at most one finger is switched on.
 */
#include "game/rooms/kitchen/random.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {

namespace GC = GameConstants;

void random::start() {
    const std::string wiped =
        GC::subStepKey(GC::isFirstTimeFeederTutorialRun, GC::SubStep::Clean_Dirt);
    if (eng::PreferenceStore::current().getInt(wiped, 0) != 1) return;
    if (plus1 && plus1->activeInHierarchy()) {
        if (fi1) fi1->setActive(true);
    } else if (plus2 && plus2->activeInHierarchy()) {
        if (fi2) fi2->setActive(true);
    }
}

}  // namespace game
