#pragma once
// The toilet: the unicorn on the toilet in its cubicle with a door to close, three room sprays
// on a shelf (one bought with stars), a tissue box and a bin.
#include "engine/core/Scene.h"

namespace game {

void buildToiletScene(eng::Scene& scene);

}  // namespace game
