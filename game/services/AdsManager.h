#pragma once
// The one way the game reaches the outside services its screens need: rewarded videos, the
// privacy-policy page, the app's store page, the maker's other games, and the start of the ad
// networks once the player has accepted the privacy policy.
//
// The first facade to wake becomes Instance and is kept across scene loads; another one destroys
// its object. When it starts it keeps the screen awake for the whole run and starts the analytics
// service. Behind it sit two ad networks, asked in order, and the consent service; all three
// answer on their own threads, and the facade runs their answers on the main thread in its update
// before it calls anything of the game.
//
//   AdsManager::Instance->ShowRewarded([] { /* pay */ }, "MoreStars");
//   AdsManager::Instance->Initialize_AdNetworks();   // when the privacy policy is accepted
//   AdsManager::Instance->VisitPrivacyPolicy();
//   eng::Platform::get().openUrl(AdsManager::Instance->RateUsLink());  // or ->MoreGames
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/ConsentService.h"
#include "game/services/MainThreadQueue.h"
#include "game/services/ServiceSettings.h"
#include "game/services/networks/AdNetworkBase.h"

namespace game {

class AdsManager : public eng::Component {
  public:
    static inline eng::Ref<AdsManager> Instance;
    static constexpr const char* kNoInternet = "Sorry, No Internet Connection!";
    static constexpr const char* kPrivacyPolicyMissing = "PrivacyPolicy is missing!";
    static constexpr const char* kNoVideo = "No video right now, try again soon!";
    static constexpr int kNetworkCount = 2;

    /// Address of the privacy-policy page (from the services settings).
    std::string PrivacyPolicy;
    /// Address of the maker's page of other games, opened by the main menu.
    std::string MoreGames;
    /// The reward of the video asked for last; called once when that video has been watched.
    std::function<void()> OnRewardComplete;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Plays a rewarded video and calls reward once it has been watched to its end; never while a
    /// grown-up has switched videos off. Offline: a long toast and nothing else. The reward
    /// replaces any earlier one not yet paid; while a video plays, that video pays the new
    /// reward. No video ready on either network: a short toast says so. True when a video
    /// plays, so the reward may still come.
    bool ShowRewarded(std::function<void()> reward, const std::string& placement);
    /// Opens the privacy policy in the browser, or says in a short toast that it is missing.
    void VisitPrivacyPolicy();
    /// The app's page in the store: the store prefix followed by the package identifier; empty
    /// when either is not set.
    std::string RateUsLink() const;
    /// Asks for consent; the answer, on the main thread, starts the ad networks. Once a run.
    void Initialize_AdNetworks();

    /// How many videos began playing this run, on any facade.
    static int videosStarted() { return videosStarted_; }
    /// The placement of the video asked for last.
    const std::string& placement() const { return placement_; }
    /// The network whose video is playing or whose answer is awaited, or null.
    AdNetworkBase* playingNetwork() const { return playing_; }
    /// The networks in the order they are asked (0: first). Only on the facade that is Instance.
    AdNetworkBase& network(int index) { return *networks_.at(index); }
    ConsentService& consent() { return *consent_; }
    const ServiceSettings& settings() const { return settings_; }
    bool networksStarted() const { return networksStarted_; }
    /// The thread the networks were started on (the main thread, once consent has come back).
    std::thread::id networksStartedOn() const { return networksStartedOn_; }

  private:
    bool serves() const { return consent_ != nullptr; }
    void startNetworks();
    void rewardEarned();
    void videoOver();

    static inline int videosStarted_ = 0;
    ServiceSettings settings_;
    std::string placement_;
    bool consentAsked_ = false;
    bool networksStarted_ = false;
    std::thread::id networksStartedOn_;
    AdNetworkBase* playing_ = nullptr;
    MainThreadQueue mainThread_;  // before the services: it outlives their threads
    std::unique_ptr<ConsentService> consent_;
    std::array<std::unique_ptr<AdNetworkBase>, kNetworkCount> networks_;
};

}  // namespace game
