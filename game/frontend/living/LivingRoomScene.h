#pragma once
// The living room: the hub every other room is reached from.
#include "engine/core/Scene.h"

namespace game {

void buildLivingRoomScene(eng::Scene& scene);

}  // namespace game
