#pragma once
// Every scene of the game by its load name.
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

inline constexpr const char* kGameName = "Velvetmane";

/// Registers the builder of every scene.
void registerScenes(eng::SceneManager& scenes);
/// The scene the game opens with.
std::string firstSceneName();

}  // namespace game
