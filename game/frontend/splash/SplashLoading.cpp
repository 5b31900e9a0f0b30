#include "game/frontend/splash/SplashLoading.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/framework/HeldSceneLoad.h"

namespace game {
namespace {
constexpr float kFillSeconds = 3.0f;
// The bar's share for the splash's own seconds, while the next scene's art is made; the load
// fills the rest.
constexpr float kSplashShare = 0.5f;
}  // namespace

std::string SplashLoading::targetScene() {
    namespace C = GameConstants;
    bool chosen =
        eng::PreferenceStore::current().getInt(C::isCharacterSelectedForFirstTime, 0) != 0;
    return chosen ? std::string(C::Main_Menu_SN) : std::string(C::character_Selection_SN);
}

void SplashLoading::loadGame() {
    if (isLoading_) return;
    isLoading_ = true;
    if (loadingScreen) loadingScreen->setActive(true);
    if (loadingImage)
        eng::Tween::fillAmount(*loadingImage, kSplashShare, kFillSeconds).ease(eng::Ease::Linear);
    // The next scene's art is made while the bar fills, so its load behind the full bar is short.
    eng::Engine::get().scenes().prefetch({targetScene()});
    startRoutine(loading(targetScene()));
}

eng::Routine SplashLoading::loading(std::string target) {
    co_await eng::waitSeconds(kFillSeconds);
    // An unknown scene is logged by the scene manager; the splash then stays as it is.
    if (auto next = eng::Engine::get().scenes().loadSceneAsync(target))
        co_await heldSceneLoad(next, loadingImage, {}, kSplashShare);
}

}  // namespace game
