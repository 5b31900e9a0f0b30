/*
 * Polls the load once a frame, then spends a fixed second on the closing fill before letting the
 * scene activate.
 */
#include "game/framework/HeldSceneLoad.h"

#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr float kReadyAt = 0.8f;
constexpr float kHoldSeconds = 1.0f;
}  // namespace

eng::Routine heldSceneLoad(std::shared_ptr<eng::AsyncOperation> loading, eng::Ref<eng::Image> fill,
                           std::function<void()> whenReady, float fillFrom) {
    // Set before the first wait, or a quick load could activate at once.
    loading->allowSceneActivation = false;
    for (;;) {
        // With fillFrom 0.5 and progress 0.6 the bar stands at 0.8.
        if (fill) fill->fillAmount = fillFrom + (1.0f - fillFrom) * loading->progress();
        if (loading->progress() >= kReadyAt) break;
        co_await eng::nextFrame();
    }
    if (whenReady) whenReady();
    if (fill) eng::Tween::fillAmount(*fill, 1.0f, kHoldSeconds).ease(eng::Ease::Linear);
    co_await eng::waitSeconds(kHoldSeconds);
    loading->allowSceneActivation = true;
}

}  // namespace game
