#pragma once
// The scene where the child picks a unicorn: the twelve unicorns in a scrolling row.
#include "engine/core/Scene.h"

namespace game {

void buildCharacterSelectionScene(eng::Scene& scene);

}  // namespace game
