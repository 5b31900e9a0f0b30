/*
 * Picks a network for each rewarded video, holds the one unpaid reward until that video is
 * confirmed, then pays or drops it. A filled consent_ marks the facade that serves: awake creates
 * it on the object that becomes Instance, and without it start, update and onDestroy return at
 * once. A request goes from ShowRewarded to a network's Show; the answers come back through
 * mainThread_, drained in update, as rewardEarned and then videoOver, which frees the facade for
 * the next video.
 */
#include "game/services/AdsManager.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/core/AnalyticsService.h"
#include "game/core/VideoOffers.h"
#include "game/services/networks/BrookAdNetwork.h"
#include "game/services/networks/MeadowAdNetwork.h"

namespace game {

void AdsManager::awake() {
    if (Instance && Instance.get() != this) {
        // Leaves before consent_ is made, so this duplicate neither starts services nor touches
        // Instance.
        eng::GameObject::destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    settings_ = ServiceSettings::load(ServiceSettings::defaultPath());
    PrivacyPolicy = settings_.PrivacyPolicy;
    MoreGames = settings_.MoreGames;
    consent_ = std::make_unique<ConsentService>();
    networks_ = {std::make_unique<MeadowAdNetwork>(mainThread_),
                 std::make_unique<BrookAdNetwork>(mainThread_)};
    for (auto& network : networks_)
        network->answers = {[this] { rewardEarned(); }, [this] { videoOver(); }};
}

void AdsManager::start() {
    if (!serves()) return;
    eng::Platform::get().keepScreenAwake(true);
    AnalyticsService::get().start();
}

void AdsManager::update() {
    if (!serves()) return;
    double dt = eng::Engine::get().time().unscaledDeltaTime();
    // The clocks move before the drain, but a worker may finish after it; its answer then waits
    // for a later update.
    consent_->advance(dt);
    for (auto& network : networks_) network->advance(dt);
    mainThread_.drain();
}

void AdsManager::onDestroy() {
    if (!serves()) return;
    // The threads stop before the queue they post to is emptied for good.
    for (auto& network : networks_) network.reset();
    // From here serves() is false, which keeps a late ShowRewarded from reaching the network
    // pointers reset above.
    consent_.reset();
    mainThread_.clear();
    playing_ = nullptr;
}

bool AdsManager::ShowRewarded(std::function<void()> reward, const std::string& placement) {
    if (!VideoOffers::allowed()) {
        // Nothing offers one then; an offer that slipped through still plays nothing.
        SDL_Log("ads: videos are switched off; nothing plays for '%s'", placement.c_str());
        return false;
    }
    if (!eng::Platform::get().isInternetReachable()) {
        eng::Platform::get().showToast(kNoInternet, eng::Platform::ToastLength::Long);
        return false;
    }
    // Stored before the playing_ check, so a request made during a video swaps the reward without
    // starting a second video.
    OnRewardComplete = std::move(reward);
    placement_ = placement;
    if (playing_) return true;
    if (serves()) {
        for (auto& network : networks_) {
            // Asking with true also sets an idle network loading, so a request that fails now can
            // make a later one succeed. If the first is empty and the second ready, the first
            // begins a load and the second plays.
            if (!network->HasRewarded(true) || !network->Show()) continue;
            playing_ = network.get();
            ++videosStarted_;
            SDL_Log("ads: %s plays a video for '%s'", network->name().c_str(), placement_.c_str());
            return true;
        }
    }
    // Nothing started, so the reward just stored must not stay behind.
    OnRewardComplete = nullptr;
    SDL_Log("ads: no video is ready for '%s'", placement_.c_str());
    eng::Platform::get().showToast(kNoVideo, eng::Platform::ToastLength::Short);
    return false;
}

void AdsManager::VisitPrivacyPolicy() {
    if (PrivacyPolicy.empty()) {
        eng::Platform::get().showToast(kPrivacyPolicyMissing, eng::Platform::ToastLength::Short);
        return;
    }
    eng::Platform::get().openUrl(PrivacyPolicy);
}

std::string AdsManager::RateUsLink() const {
    if (settings_.StorePrefix.empty() || settings_.PackageName.empty()) return {};
    return settings_.StorePrefix + settings_.PackageName;
}

void AdsManager::Initialize_AdNetworks() {
    if (!serves() || consentAsked_) return;
    // Set when asking, not when answered, so a second call during the wait posts nothing.
    consentAsked_ = true;
    MainThreadQueue* mainThread = &mainThread_;
    consent_->request([mainThread, this] { mainThread->post([this] { startNetworks(); }); });
}

void AdsManager::startNetworks() {
    networksStarted_ = true;
    networksStartedOn_ = std::this_thread::get_id();
    for (auto& network : networks_) network->Initialize();
}

void AdsManager::rewardEarned() {
    // Taken out before the call, so a repeated confirmation finds nothing to pay; the explicit
    // null is needed because a moved-from std::function has no specified state.
    std::function<void()> reward = std::move(OnRewardComplete);
    OnRewardComplete = nullptr;
    SDL_Log("ads: reward earned for '%s'", placement_.c_str());
    if (reward) reward();
}

void AdsManager::videoOver() {
    playing_ = nullptr;
    OnRewardComplete = nullptr;  // closed early: the reward goes unpaid and cannot be paid later
}

}  // namespace game
