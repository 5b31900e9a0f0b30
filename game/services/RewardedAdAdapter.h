#pragma once
// Put on anything that offers a video for a reward. The watch-video button calls CallRewardedAd;
// once the player has watched the video to its end, OnRewardComplete runs its listeners (paying
// stars, unlocking an item: whatever the scene bound). If the adapter's scene is gone by then,
// nothing runs.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

class RewardedAdAdapter : public eng::Component {
  public:
    /// Names the offer in the facade's reports ("MoreStars", "ShowerHead3").
    std::string PlacementName;
    eng::UiEvent<> OnRewardComplete;

    /// Asks the facade for a video on behalf of this offer; afterReward runs once the listeners
    /// have. False when no video plays (offline, none ready): nothing will be paid.
    bool CallRewardedAd(std::function<void()> afterReward = {});
};

}  // namespace game
