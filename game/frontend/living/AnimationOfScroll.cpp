/*
 * Plays the nudge only when the stored tutorial flag is exactly 1; a flag never written reads as 0
 * and keeps the arrows still.
 */
#include "game/frontend/living/AnimationOfScroll.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {

void AnimationOfScroll::playScrollAnimation() {
    const bool allRun = eng::PreferenceStore::current().getInt(
                            std::string(GameConstants::isAllTutorialRun), 0) == 1;
    if (allRun && scrollAnimation) scrollAnimation->play();
}

}  // namespace game
