#pragma once
// The photo shoot: the backdrop and its button, the studio's decorations, the unicorn in the
// camera's focus frame, the capture button with its shutter and flash, and the child's album.
#include "engine/core/Scene.h"

namespace game {

void buildPhotoshootScene(eng::Scene& scene);

}  // namespace game
