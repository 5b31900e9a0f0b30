#pragma once
// The kitchen: the unicorn behind a table with four plates, a tissue box, a bowl of porridge,
// the bin, and the feeding bottle of the first visit.
#include "engine/core/Scene.h"

namespace game {

void buildKitchenScene(eng::Scene& scene);

}  // namespace game
