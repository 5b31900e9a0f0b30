/*
 * Reads the tutorial flag once at start and, if it is 1, runs an endless loop that waits
 * timeOfAnimation before each play, the first included.
 */
#include "game/rooms/playarea/AnimationHandler.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {

void AnimationHandler::start() {
    if (eng::PreferenceStore::current().getInt(std::string(GameConstants::isAllTutorialRun), 0) ==
        1)
        startRoutine(playEvery());
}

eng::Routine AnimationHandler::playEvery() {
    for (;;) {
        co_await eng::waitSeconds(timeOfAnimation);
        if (animationToPlay) animationToPlay->play();
    }
}

}  // namespace game
