/*
 * Reads and writes one inverted switch: a stored 0 or no entry allows videos, and any other number
 * forbids them.
 */
#include "game/core/VideoOffers.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {

bool VideoOffers::allowed() {
    return eng::PreferenceStore::current().getInt(GameConstants::rewardedVideosOff, 0) == 0;
}

void VideoOffers::setAllowed(bool allowed) {
    eng::PreferenceStore::current().setInt(GameConstants::rewardedVideosOff, allowed ? 0 : 1);
}

}  // namespace game
