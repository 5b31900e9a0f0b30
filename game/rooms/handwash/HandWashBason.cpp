/*
 * Runs one wash at the basin, from the tap to the reward. doOnBaison starts the water and the
 * rising meter and sends the hands to the tap, where their arrival starts the washing clip and the
 * bubbles. doOffBaison undoes this and pays once the hands are back. isOn keeps a tap from
 * starting a second wash while one runs.
 */
#include "game/rooms/handwash/HandWashBason.h"

#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/UiManager.h"
#include "game/rooms/handwash/HandWashBubles.h"
#include "game/rooms/handwash/HandWashManager.h"

namespace game {
namespace {

// Null when either the manager or its HUD is missing, so callers have one pointer to test.
UiManager* hudOf(const eng::Ref<HandWashManager>& manager) {
    return manager ? manager->uiManager.get() : nullptr;
}

void fillTo(eng::Image& layer, float amount, float seconds) {
    // The basin may be turned off while it is still filling; without this the old fill and the new
    // drain would both drive the same amount.
    eng::Tween::killTweensOf(static_cast<eng::Component&>(layer));
    eng::Tween::fillAmount(layer, amount, seconds);
}

}  // namespace

void HandWashBason::onPointerClick(eng::PointerEventData&) {
    if (fin) fin->setActive(false);
    if (isOn) return;
    if (UiManager* hud = hudOf(manager)) hud->offTutorial();
    doOnBaison();
}

void HandWashBason::doOnBaison() {
    UiManager* hud = hudOf(manager);
    // The values are saved before the routine below can raise the meter.
    if (hud) hud->saveHandWashValues();
    startRoutine(increaceValueOfHandWash());
    if (hud && hud->handWashIcon) hud->activeTrailOnPosition(hud->handWashIcon->transform(), 1.0f);
    if (audioSource) audioSource->play();
    isOn = true;
    if (manager) manager->removeDirtOnHandWash();
    if (animation_Object) animation_Object->setActive(true);
    if (basonFillLayer) fillTo(*basonFillLayer, 1.0f, fillSeconds);
    if (!hand || !handsPos) return;
    eng::Tween::move(hand->transform(), handsPos->transform().position(), kHandsMoveSeconds)
        .onComplete([self = eng::Ref<HandWashBason>(this)] {
            if (!self || !self->hand) return;
            if (auto* washing = self->hand->getComponent<eng::Animation>())
                washing->play(kWashingClip);
            if (self->handWash) self->handWash->startWashingHands();
        });
}

eng::Routine HandWashBason::increaceValueOfHandWash() {
    for (;;) {
        EconomyHandler* store = EconomyHandler::instance.get();
        UiManager* hud = hudOf(manager);
        if (!store || !hud || store->GET_SET_HAND_WASH_VALUE() >= 1.0f) co_return;
        hud->increaseTheValueOfOperatedButton(kRaise, OperationType::Hand_Wash);
        co_await eng::waitSeconds(kRaiseSeconds);
    }
}

void HandWashBason::doOffBaison() {
    isOn = false;
    // Stops the meter routine if it is still rising; the rest is added in one go below.
    stopAllRoutines();
    if (audioSource) audioSource->stop();
    if (basonFillLayer) fillTo(*basonFillLayer, 0.0f, kDrainSeconds);
    if (animation_Object) animation_Object->setActive(false);
    // The sound, stars and final raise all hang on the hands' return, so without hands none of
    // them follows.
    if (!hand) return;
    eng::Tween::moveX(hand->transform(), 0.0f, kHandsMoveSeconds)
        .onComplete([self = eng::Ref<HandWashBason>(this)] {
            if (self && self->cleanSound) {
                self->cleanSound->play();
                self->cleanSound->playOneShot(self->cleanVoice);
            }
            UiManager* hud = self ? hudOf(self->manager) : nullptr;
            if (!hud) return;
            const int stars =
                EconomyHandler::instance ? EconomyHandler::instance->numberOfStarsToAdded : 0;
            hud->operationCompletedGiveStars(stars, false);
            // A raise of 1.0 covers the meter's whole range, so it fills from wherever the routine
            // stopped.
            hud->increaseTheValueOfOperatedButton(1.0f, OperationType::Hand_Wash);
        });
}

}  // namespace game
