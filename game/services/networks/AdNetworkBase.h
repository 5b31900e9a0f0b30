#pragma once
// What each ad network offers the facade. A network starts once consent is settled, loads one
// rewarded video at a time in the background and plays it on a full-screen card. Its own work
// (loading, confirming that a video ran to its end) runs on its worker thread; every answer comes
// back through the facade's main-thread queue, so the network's state is only ever read and
// changed on the main thread. After each video it loads the next one.
//
// States: Off until Initialize; then Loading, and Ready when a video has come in or Empty when the
// request came back with nothing; Playing from Show until the network's answer to the end of the
// video (reward earned or not) has come back.
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Object.h"
#include "game/services/MainThreadQueue.h"
#include "game/services/ServiceWorker.h"
#include "game/services/networks/RewardedVideoCard.h"

namespace game {

class AdNetworkBase {
  public:
    enum class State { Off, Empty, Loading, Ready, Playing };

    /// What the network tells the facade, on the main thread: the player earned the reward (the
    /// video ran to its end), and the video is over (after the reward, if there was one).
    struct Answers {
        std::function<void()> rewardEarned;
        std::function<void()> closed;
    };

    AdNetworkBase(std::string name, RewardedVideoCard::Look look, MainThreadQueue& mainThread);
    virtual ~AdNetworkBase();
    AdNetworkBase(const AdNetworkBase&) = delete;
    AdNetworkBase& operator=(const AdNetworkBase&) = delete;

    bool isInitialized = false;
    /// Seconds of game time a video takes to load.
    double loadSeconds = 1.0;
    /// Chance (0..1) that a request finds a video; offline a request never does.
    float fillChance = 1.0f;
    /// Seconds a video plays before it pays.
    float videoSeconds = 5.0f;
    Answers answers;

    /// Starts the network and asks for its first video.
    virtual void Initialize();
    /// Whether a video is ready; with doRequest it also asks for one when none is ready or
    /// coming. False before Initialize.
    virtual bool HasRewarded(bool doRequest);
    /// Plays the ready video on a card; false (and a log line) when none is ready.
    virtual bool Show();

    /// Moves the network's clock on (the facade, once a frame).
    void advance(double seconds) { worker_.advance(seconds); }
    const std::string& name() const { return name_; }
    State state() const { return state_; }
    /// The card of the video playing, if one is on screen.
    RewardedVideoCard* card() const { return card_.get(); }
    /// The thread the network does its work on.
    std::thread::id workerThread() const { return worker_.threadId(); }

  private:
    void requestVideo();
    void loaded(bool filled);
    void videoEnded(bool watched);
    void rewardConfirmed();
    void closeConfirmed();

    std::string name_;
    RewardedVideoCard::Look look_;
    MainThreadQueue& mainThread_;
    State state_ = State::Off;
    eng::Ref<RewardedVideoCard> card_;
    ServiceWorker worker_;  // last: stopped first, before anything its work could reach
};

}  // namespace game
