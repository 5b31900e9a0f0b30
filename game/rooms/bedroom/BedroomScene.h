#pragma once
// The bedroom: the unicorn's bed between the moon lamp's table and the clock's table, the
// window with the moon, the toy cupboard, the radio, the mobile and the teddy, and the dream
// strip above the bed where the sheep hop while the unicorn sleeps.
#include "engine/core/Scene.h"

namespace game {

void buildBedroomScene(eng::Scene& scene);

}  // namespace game
