#pragma once
// The washroom: the unicorn between its door and its basin, and a row of three room buttons that
// lead to the tub, the hand wash and the toilet.
#include "engine/core/Scene.h"

namespace game {

void buildWashroomScene(eng::Scene& scene);

}  // namespace game
