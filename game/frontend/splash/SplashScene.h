#pragma once
// The scene the game opens with: the splash picture, the privacy question asked once, and the
// progress bar that leads on to the character selection or the main menu.
#include "engine/core/Scene.h"

namespace game {

inline constexpr const char* kSplashSceneName = "Splash";

void buildSplashScene(eng::Scene& scene);

}  // namespace game
