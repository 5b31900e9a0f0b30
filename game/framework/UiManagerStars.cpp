// The HUD's star rewards: a payment adds the stars at once, then five stars pop out, gather,
// fly into the counter, and the counter ticks to the new balance.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/VideoOffers.h"
#include "game/framework/UiManager.h"
#include "game/kit/GrownUpsGate.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

constexpr int kStarsPerShow = 5;
constexpr float kGatherSeconds = 1.0f, kFlySeconds = 1.0f, kIconPopSeconds = 0.3f;
// A landing star swells the counter icon a little and it settles back to its resting size.
constexpr float kIconPop = 0.7f / 0.6f;
constexpr int kCountStep = 5;
constexpr float kCountUpWait = 0.05f, kCountDownWait = 0.1f;

int shownNumber(const std::vector<eng::Ref<eng::Text>>& texts) {
    if (texts.empty() || !texts[0]) return 0;
    return std::atoi(texts[0]->text.c_str());
}

}  // namespace

void UiManager::operationCompletedGiveStars(int numberOfStarToAdded, bool isWatchVideoReward) {
    // A video's stars in flight never keep the activity from paying its own.
    if (isStarsGiven && (isWatchVideoReward || activityPayments > 0 || videoStarsFlying_ == 0))
        return;
    isStarsGiven = true;
    if (stars) stars->setActive(true);
    // The activity's hints are the activity's business: a video leaves them as they are.
    if (!isWatchVideoReward) disableStarTrailTutorial();
    if (EconomyHandler* store = EconomyHandler::instance.get())
        store->GET_SET_STARS_VALUE(numberOfStarToAdded);
    if (!isWatchVideoReward) ++activityPayments;
    if (!stars || !starsToAdAnimation) return;

    // This payment's own five stars, whatever else still flies in the container.
    std::vector<eng::Ref<eng::GameObject>> batch;
    for (int i = 1; i <= kStarsPerShow; ++i) {
        eng::GameObject* star =
            eng::GameObject::instantiate(*starsToAdAnimation, &stars->transform());
        if (!star) break;
        star->setName("Star " + std::to_string(i));
        star->setActive(true);
        star->transform().setPosition(stars->transform().position());
        star->transform().setLocalScale({0.0f, 0.0f, 0.0f});
        batch.emplace_back(star);
    }
    if (isWatchVideoReward) videoStarsFlying_ += static_cast<int>(batch.size());
    for (size_t i = 0; i < batch.size(); ++i) {
        eng::Transform& star = batch[i]->transform();
        if (i < starPos.size() && starPos[i])
            eng::Tween::move(star, starPos[i]->transform().position(), kGatherSeconds);
        eng::Tween::scale(star, 1.0f, kGatherSeconds);
    }
    if (!batch.empty()) {
        eng::Ref<UiManager> self(this);
        eng::Tween::scale(batch[0]->transform(), 1.0f, kGatherSeconds)
            .onComplete([self, batch, isWatchVideoReward] {
                if (!self) return;
                for (const auto& star : batch)
                    if (star) self->clickOnStars(*star, isWatchVideoReward);
            });
    }
    showBubleOfSceneManager();
}

void UiManager::clickOnStars(eng::GameObject& star, bool isWatchVideoReward) {
    // A video's stars leave the activity's hand where it points.
    if (!isWatchVideoReward) offTutorial();
    if (soundAudioSource && starsSound.lengthSeconds() > 0.0f) {
        soundAudioSource->clip = starsSound;
        soundAudioSource->play();
    }
    if (!starsIcon) return;
    eng::Tween::move(star.transform(), starsIcon->transform().position(), kFlySeconds);
    eng::Ref<UiManager> self(this);
    eng::Ref<eng::GameObject> flying(&star);
    eng::Tween::scale(star.transform(), 0.0f, kFlySeconds)
        .onComplete([self, flying, isWatchVideoReward] {
            if (!self || !self->starsIcon) return;
            eng::Transform& icon = self->starsIcon->transform();
            eng::Tween::scale(icon, self->starsIconRest_ * kIconPop, kIconPopSeconds)
                .onComplete([self, flying, isWatchVideoReward] {
                    if (!self || !self->starsIcon) return;
                    self->playStarsCounter();
                    eng::Tween::scale(self->starsIcon->transform(), self->starsIconRest_,
                                      kIconPopSeconds)
                        .onComplete([self, flying, isWatchVideoReward] {
                            if (self) self->starLanded(isWatchVideoReward);
                            if (flying) eng::GameObject::destroy(flying.get());
                        });
                });
        });
}

void UiManager::starLanded(bool isWatchVideoReward) {
    ++starsCounter;
    if (isWatchVideoReward) {
        // A video's stars leave the visit as they found it: still owing the activity's stars
        // unless they were paid, so a video never swallows them.
        if (--videoStarsFlying_ == 0) isStarsGiven = activityPayments > 0;
        return;
    }
    // The activity's fifth star leads on, however many a video brought before it.
    if (++activityStarsLanded_ == kStarsPerShow) loadAdDuringGamePlay();
}

void UiManager::playStarsCounter() {
    startRoutine(countStars());
}

eng::Routine UiManager::countStars() {
    auto balance = [] {
        EconomyHandler* store = EconomyHandler::instance.get();
        return store ? store->GET_SET_STARS_VALUE() : 0;
    };
    auto show = [this](int n) {
        for (auto& text : starsText)
            if (text) text->text = std::to_string(n);
        playStarCountSound();
    };
    int n = shownNumber(starsText);
    if (balance() >= n) {
        while (n < balance()) {
            show(n);
            n += kCountStep;
            co_await eng::waitSeconds(kCountUpWait);
        }
    } else {
        while (balance() < n) {
            show(n);
            n -= kCountStep;
            co_await eng::waitSeconds(kCountDownWait);
        }
    }
    updateStars();
}

void UiManager::playStarCountSound() {
    if (!soundAudioSource || starsCountSound.lengthSeconds() <= 0.0f) return;
    soundAudioSource->clip = starsCountSound;
    soundAudioSource->play();
}

void UiManager::giveStarsFromCameraScene() {
    if (EconomyHandler* store = EconomyHandler::instance.get())
        operationCompletedGiveStars(store->numberOfStarsToAdded, false);
}

void UiManager::tutorialOfCollectStars() {
    if (stars && stars->transform().childCount() > 0)
        ActiveHandPointing(*stars->transform().child(0), false);
}

void UiManager::showMoreStarsWatchVideo() {
    if (!VideoOffers::allowed()) return;
    GrownUpsGate::ask([self = eng::Ref<UiManager>(this)] {
        if (!self) return;
        self->videoLetThrough_ = true;
        self->showDialogue(self->moreStarsWatchVideo.get());
    });
}

void UiManager::watchMoreStarsVideo(RewardedAdAdapter& rewardedAdAdapter) {
    // Its reward closes it (closeAddCoinsWatchVideoDialogue); without a video, or asked again
    // after the one the grown-up let through, it closes now.
    if (!takeTheVideoLetThrough() || !rewardedAdAdapter.CallRewardedAd())
        closeDialogue(moreStarsWatchVideo.get());
}

void UiManager::openWatchAdDialogue(RewardedAdAdapter& rewardedAdAdapter) {
    if (!VideoOffers::allowed()) return;
    GrownUpsGate::ask([self = eng::Ref<UiManager>(this),
                       adapter = eng::Ref<RewardedAdAdapter>(&rewardedAdAdapter)] {
        if (!self || !adapter) return;
        self->videoLetThrough_ = true;
        self->offerVideo(*adapter);
    });
}

void UiManager::offerVideo(RewardedAdAdapter& rewardedAdAdapter) {
    if (watchVideoButton) {
        watchVideoButton->onClick.removeAllListeners();
        // The dialog is done once the video has paid, or at once when no video can play.
        watchVideoButton->onClick.addListener(
            [self = eng::Ref<UiManager>(this),
             adapter = eng::Ref<RewardedAdAdapter>(&rewardedAdAdapter)] {
                if (!self || !adapter) return;
                auto close = [self] {
                    if (self) self->closeWatchVideoDialogue();
                };
                if (!self->takeTheVideoLetThrough() || !adapter->CallRewardedAd(close)) close();
            });
    }
    showDialogue(watchVideoDialogue.get());
}

void UiManager::makeMakeUIShownAfterWatchVideo() {
    shouldMainUIShowAfterWV = true;
}
void UiManager::dontmakeMakeUIShownAfterWatchVideo() {
    shouldMainUIShowAfterWV = false;
}

void UiManager::closeWatchVideoDialogue() {
    popUpAppearSound();
    if (shouldMainUIShowAfterWV) showMainUI();
    closeDialogue(watchVideoDialogue.get());
}

void UiManager::closeAddCoinsWatchVideoDialogue(int numberOfStarsToAdd) {
    popUpAppearSound();
    if (shoudActiveMainUIAfterWatchAd) showMainUI();
    if (shopDialogue) closeDialogue(shopDialogue.get());
    eng::Ref<UiManager> self(this);
    auto paid = [self, numberOfStarsToAdd] {
        if (!self) return;
        self->isStarsGiven = false;
        self->operationCompletedGiveStars(numberOfStarsToAdd, true);
    };
    popOut(moreStarsWatchVideo.get(), paid);
}

}  // namespace game
