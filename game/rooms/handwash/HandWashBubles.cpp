/*
 * Stores the hand-wash lessons as done and fades the bubbles when the basin reports the hands in
 * place, then tells the basin when the washing is over.
 */
#include "game/rooms/handwash/HandWashBubles.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/rooms/handwash/HandWashBason.h"

namespace game {

namespace GC = GameConstants;

void HandWashBubles::startWashingHands() {
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    // Two flags are set: this basin step, and below it the whole tutorial, which the room's
    // manager reads before showing its finger.
    prefs.setInt(GC::subStepKey(GC::isFirstTimeHandWashTutorialRun, GC::SubStep::BAison_IN_BAth),
                 1);
    prefs.setInt(std::string(GC::isFirstTimeHandWashTutorialRun), 1);
    for (auto& bubble : bubles)
        if (bubble) eng::Tween::fade(*bubble, 0.0f, kFadeSeconds);
}

void HandWashBubles::offBaison() {
    if (bason) bason->doOffBaison();
}

}  // namespace game
