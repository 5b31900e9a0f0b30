/*
 * Moves a network through its states by round trips: the main thread posts to worker_, the worker
 * only posts back to the queue, and loaded, rewardConfirmed or closeConfirmed then run on the main
 * thread. A confirmed close requests the next video itself, so one Initialize keeps the cycle
 * going.
 */
#include "game/services/networks/AdNetworkBase.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace game {

AdNetworkBase::AdNetworkBase(std::string name, RewardedVideoCard::Look look,
                             MainThreadQueue& mainThread)
    : name_(std::move(name)), look_(std::move(look)), mainThread_(mainThread) {}

AdNetworkBase::~AdNetworkBase() {
    // A video still on screen goes with its network, and its answer with it.
    if (RewardedVideoCard* card = card_.get()) {
        // Cleared first, or closeEarly would call videoEnded on a network being destroyed.
        card->onWatched = nullptr;
        card->onClosed = nullptr;
        card->closeEarly();
    }
}

void AdNetworkBase::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    state_ = State::Empty;
    requestVideo();
}

bool AdNetworkBase::HasRewarded(bool doRequest) {
    if (state_ == State::Ready) return true;
    // Loading and Playing are left alone, so repeated asking never stacks requests.
    if (doRequest && state_ == State::Empty) requestVideo();
    return false;
}

bool AdNetworkBase::Show() {
    if (state_ != State::Ready) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "ads: %s has no video to show", name_.c_str());
        return false;
    }
    state_ = State::Playing;
    RewardedVideoCard* card = RewardedVideoCard::open(look_, videoSeconds);
    card->onWatched = [this] { videoEnded(true); };
    card->onClosed = [this] { videoEnded(false); };
    card_ = card;
    return true;
}

void AdNetworkBase::requestVideo() {
    state_ = State::Loading;
    // Decided here, on the main thread, where the game's seeded randomness lives.
    bool filled = eng::Platform::get().isInternetReachable() &&
                  (fillChance >= 1.0f || eng::Engine::get().random().value() < fillChance);
    MainThreadQueue* mainThread = &mainThread_;
    worker_.post(loadSeconds, [mainThread, this, filled] {
        mainThread->post([this, filled] { loaded(filled); });
    });
}

void AdNetworkBase::loaded(bool filled) {
    state_ = filled ? State::Ready : State::Empty;
}

void AdNetworkBase::videoEnded(bool watched) {
    card_.reset();
    MainThreadQueue* mainThread = &mainThread_;
    // Even with no delay the answer takes the round trip, and the state stays Playing meanwhile.
    // The reward is posted before the close because the facade's videoOver drops an unpaid reward.
    worker_.post(0.0, [mainThread, this, watched] {
        if (watched) mainThread->post([this] { rewardConfirmed(); });
        mainThread->post([this] { closeConfirmed(); });
    });
}

void AdNetworkBase::rewardConfirmed() {
    if (answers.rewardEarned) answers.rewardEarned();
}

void AdNetworkBase::closeConfirmed() {
    state_ = State::Empty;
    requestVideo();
    if (answers.closed) answers.closed();
}

}  // namespace game
