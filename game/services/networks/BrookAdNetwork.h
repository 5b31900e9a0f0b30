#pragma once
// The network the facade falls back on: quick to load and always with a video to show once it
// has started. Its card is blue.
#include "game/services/networks/AdNetworkBase.h"

namespace game {

class BrookAdNetwork : public AdNetworkBase {
  public:
    explicit BrookAdNetwork(MainThreadQueue& mainThread);
};

}  // namespace game
