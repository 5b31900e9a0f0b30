#pragma once
// The network the facade asks first. Its videos take a while to come in (a few seconds after
// start and after every video) and now and then a request finds none, so the second network
// serves in between. Its card is mint.
#include "game/services/networks/AdNetworkBase.h"

namespace game {

class MeadowAdNetwork : public AdNetworkBase {
  public:
    explicit MeadowAdNetwork(MainThreadQueue& mainThread);
};

}  // namespace game
