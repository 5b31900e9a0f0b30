#include "game/services/RewardedAdAdapter.h"

#include <SDL.h>

#include "game/services/AdsManager.h"

namespace game {

void RewardedAdAdapter::CallRewardedAd() {
    if (!AdsManager::Instance) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ads: no facade for the video of '%s'",
                    PlacementName.c_str());
        return;
    }
    eng::Ref<RewardedAdAdapter> self(this);
    AdsManager::Instance->ShowRewarded(
        [self] {
            if (self && self->OnRewardComplete.listenerCount() > 0) self->OnRewardComplete.invoke();
        },
        PlacementName);
}

}  // namespace game
