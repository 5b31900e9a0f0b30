#pragma once
// The last stretch of leaving a scene (the splash, the menu, any room): the next scene loads in
// the background behind a loading screen and comes only a second after it is nearly ready, while
// the bar fills the rest of the way, so the child sees the bar full instead of a flash.
#include <functional>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace game {

/// Holds the load's activation back; every frame the fill (when given) shows the load progress
/// 0..1 on the part of the bar past fillFrom; once the progress reaches 0.8, whenReady runs, the
/// fill runs to full and 1 s later the scene may activate.
eng::Routine heldSceneLoad(std::shared_ptr<eng::AsyncOperation> loading, eng::Ref<eng::Image> fill,
                           std::function<void()> whenReady = {}, float fillFrom = 0.0f);

}  // namespace game
