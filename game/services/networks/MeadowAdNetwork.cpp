/*
 * Configures a network with four-second loads that fills about three online requests in four.
 */
#include "game/services/networks/MeadowAdNetwork.h"

namespace game {

MeadowAdNetwork::MeadowAdNetwork(MainThreadQueue& mainThread)
    : AdNetworkBase("meadow", {"#D8F7EA", "#A8EBCF"}, mainThread) {
    loadSeconds = 4.0;
    fillChance = 0.75f;
}

}  // namespace game
