#pragma once
// The hand wash: the unicorn's hands over a basin, a soap that slides in, and the tap.
#include "engine/core/Scene.h"

namespace game {

void buildHandWashScene(eng::Scene& scene);

}  // namespace game
