#pragma once
// The colouring book scene: pictures to colour with pens, pencils, a bucket and stickers.
#include "engine/core/Scene.h"

namespace game {

void buildDrawingScene(eng::Scene& scene);

}  // namespace game
