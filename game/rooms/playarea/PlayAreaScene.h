#pragma once
// The playroom: the unicorn on its cushion, a drum, a guitar, a ball and blocks on the floor, a
// piano at the back that comes to the front, a robot, toys on the shelves, and the doors to the
// two mini-games.
#include "engine/core/Scene.h"

namespace game {

void buildPlayAreaScene(eng::Scene& scene);

}  // namespace game
