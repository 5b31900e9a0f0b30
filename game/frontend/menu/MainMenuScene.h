#pragma once
// The main menu scene: backdrop, the unicorns' slide show, the title cloud, play, rate-us, more
// games, privacy policy, the two volume sliders, the rate-us and exit dialogs and the loading
// backdrop.
#include "engine/core/Scene.h"

namespace game {

void buildMainMenuScene(eng::Scene& scene);

}  // namespace game
