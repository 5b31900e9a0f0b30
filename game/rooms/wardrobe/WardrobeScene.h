#pragma once
// The wardrobe: the unicorn on its cushion, nine category icons and their bars of pieces, the
// remove buttons and markers, the back button and the camera button to the photo shoot.
#include "engine/core/Scene.h"

namespace game {

void buildWardrobeScene(eng::Scene& scene);

}  // namespace game
