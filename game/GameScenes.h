#pragma once
// Every scene of the game by its load name.
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace game {

inline constexpr const char* kGameName = "Velvetmane";

/// Registers the builder of every scene.
void registerScenes(eng::SceneManager& scenes);
/// The load name of every scene, in the table's order.
std::vector<std::string> sceneNames();
/// Starts the game's services that keep files in the data folder (the analytics log).
void openServices(const std::string& dataDir);
/// The scene the game opens with.
std::string firstSceneName();

}  // namespace game
