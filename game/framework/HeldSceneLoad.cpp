#include "game/framework/HeldSceneLoad.h"

namespace game {
namespace {
constexpr float kReadyAt = 0.8f;
constexpr float kHoldSeconds = 1.0f;
}  // namespace

eng::Routine heldSceneLoad(std::shared_ptr<eng::AsyncOperation> loading, eng::Ref<eng::Image> fill,
                           std::function<void()> whenReady) {
    loading->allowSceneActivation = false;
    for (;;) {
        if (fill) fill->fillAmount = loading->progress();
        if (loading->progress() >= kReadyAt) break;
        co_await eng::nextFrame();
    }
    if (whenReady) whenReady();
    co_await eng::waitSeconds(kHoldSeconds);
    loading->allowSceneActivation = true;
}

}  // namespace game
