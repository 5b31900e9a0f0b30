/*
 * Configures a network with one-second loads and the base's certain fill while online.
 */
#include "game/services/networks/BrookAdNetwork.h"

namespace game {

BrookAdNetwork::BrookAdNetwork(MainThreadQueue& mainThread)
    : AdNetworkBase("brook", {"#D6F0FF", "#A8DBFF"}, mainThread) {
    loadSeconds = 1.0;
}

}  // namespace game
