#include "game/GameScenes.h"

#include "game/core/AnalyticsService.h"
#include "game/core/GameConstants.h"
#include "game/scenes/CharacterSelectionScene.h"
#include "game/scenes/LivingRoomScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/TubScene.h"
#include "tools/playroom/PlayroomScene.h"
#include "tools/sampler/EngineSampler.h"

namespace game {

void registerScenes(eng::SceneManager& scenes) {
    scenes.registerScene(sampler::kSceneName, sampler::buildEngineSampler);
    scenes.registerScene(playroom::kSceneName, playroom::buildPlayroom);
    scenes.registerScene(kSplashSceneName, buildSplashScene);
    scenes.registerScene(std::string(GameConstants::Main_Menu_SN), buildMainMenuScene);
    scenes.registerScene(std::string(GameConstants::Living_Room_SN), buildLivingRoomScene);
    scenes.registerScene(std::string(GameConstants::character_Selection_SN),
                         buildCharacterSelectionScene);
    scenes.registerScene(std::string(GameConstants::Bath_SN), buildTubScene);
}

void openServices(const std::string& dataDir) {
    AnalyticsService::get().setDataDir(dataDir);
}

std::string firstSceneName() {
    return kSplashSceneName;
}

}  // namespace game
