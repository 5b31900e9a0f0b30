/*
 * Wraps an offer's payment in one closure, which the facade keeps until the video is confirmed.
 */
#include "game/services/RewardedAdAdapter.h"

#include <SDL.h>

#include "game/services/AdsManager.h"

namespace game {

bool RewardedAdAdapter::CallRewardedAd(std::function<void()> afterReward) {
    if (!AdsManager::Instance) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ads: no facade for the video of '%s'",
                    PlacementName.c_str());
        return false;
    }
    // The closure can outlive this component, so it holds a Ref to test.
    eng::Ref<RewardedAdAdapter> self(this);
    return AdsManager::Instance->ShowRewarded(
        [self, afterReward = std::move(afterReward)] {
            if (!self) return;
            if (self->OnRewardComplete.listenerCount() > 0) self->OnRewardComplete.invoke();
            // Owned by the closure, so it runs even if a listener destroyed the adapter.
            if (afterReward) afterReward();
        },
        PlacementName);
}

}  // namespace game
