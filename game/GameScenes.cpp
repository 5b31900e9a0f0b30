#include "game/GameScenes.h"

#include "tools/sampler/EngineSampler.h"

namespace game {

void registerScenes(eng::SceneManager& scenes) {
    scenes.registerScene(sampler::kSceneName, sampler::buildEngineSampler);
}

std::string firstSceneName() {
    return sampler::kSceneName;
}

}  // namespace game
