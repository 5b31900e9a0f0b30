#pragma once
// A scene that shows every engine module at work, opened until the game's own first scene lands.
#include "engine/core/Scene.h"

namespace sampler {

inline constexpr const char* kSceneName = "Engine Sampler";
void buildEngineSampler(eng::Scene& scene);

}  // namespace sampler
