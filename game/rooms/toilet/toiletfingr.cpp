/*
 * Shows the finger at scene start only when the stored toilet tutorial flag is exactly 1, and
 * hides it otherwise.
 */
#include "game/rooms/toilet/toiletfingr.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {

void toiletfingr::start() {
    const int visited = eng::PreferenceStore::current().getInt(
        std::string(GameConstants::isFirstTimeToiletTutorialRun), 0);
    if (finger) finger->setActive(visited == 1);
}

}  // namespace game
