/*
 * Runs the bedroom's night and its hints. startSleeping, called by the lamp, marks the tutorials
 * as seen and starts a routine that empties the sleep meter, raises it step by step until it reads
 * full, and then has LambProduction bring the clock. isDone keeps this to one run; together with
 * the dream's isProductionOn it tells hintTarget how far the night has come.
 */
#include "game/rooms/bedroom/SleepingRoomManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/LambProduction.h"

namespace game {
namespace {

namespace GC = GameConstants;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

// Without an EconomyHandler the meter reads as full, so the filling loop ends at once.
float sleepValue() {
    return EconomyHandler::instance ? EconomyHandler::instance->GET_SET_SLEEPING_VALUE() : 1.0f;
}

}  // namespace

void SleepingRoomManager::startGame() {
    GameManager::startGame();
    // Nothing but this room writes the key, and it writes 1: the hand shows at every start.
    const int lampHint = prefs().getInt(GC::isCharacSleepTutorialRun, 0);
    if ((lampHint == 0 || lampHint == 1) && uiManager && moonClickPos)
        uiManager->ActiveHandPointing(moonClickPos->transform(), false);
}

void SleepingRoomManager::playsheepClickTutorial() {
    if (prefs().getInt(GC::isSheepClickTutorialRun, 0) != 0) return;
    // Marked before the hand is shown, so the hint is used up even if there is no position to
    // point at.
    prefs().setInt(GC::isSheepClickTutorialRun, 1);
    if (uiManager && sheepClickPos)
        uiManager->ActiveHandPointing(sheepClickPos->transform(), false);
}

void SleepingRoomManager::startSleeping() {
    if (isDone) return;
    prefs().setInt(GC::isCharacSleepTutorialRun, 1);
    prefs().setInt(GC::isFirstTimeSleepTutorialRun, 1);
    isDone = true;
    startRoutine(startComplitingSleep());
}

eng::Transform* SleepingRoomManager::hintTarget(const std::string& step) {
    LambProduction* dream = lambProduction.get();
    if (step == "lamp") return !isDone && moonClickPos ? &moonClickPos->transform() : nullptr;
    // Until the night starts, the lamp is the only step with a target.
    if (!isDone || !dream) return nullptr;
    if (step == "sheep")
        return dream->isProductionOn && sheepClickPos ? &sheepClickPos->transform() : nullptr;
    // The clock's face takes the tap once it has landed.
    eng::Transform* face = dream->clock && dream->clock->transform().childCount() > 0
                               ? dream->clock->transform().child(0)
                               : nullptr;
    auto* image = face ? face->gameObject().getComponent<eng::Image>() : nullptr;
    // LambProduction turns raycastTarget on when the clock's bounce ends, so the image itself
    // tells whether a tap would be taken.
    return step == "clock" && !dream->isProductionOn && image && image->raycastTarget ? face
                                                                                      : nullptr;
}

eng::Routine SleepingRoomManager::startComplitingSleep() {
    if (sleepAudio) sleepAudio->play();
    if (uiManager && uiManager->sleepingIcon)
        uiManager->activeTrailOnPosition(uiManager->sleepingIcon->transform(), 1.0f);
    // The whole present value is taken away, say 0.4 from 0.4, so that the fill starts from empty.
    if (EconomyHandler::instance) EconomyHandler::instance->SUBTRACT_FROM_SLEEP_VALUE(sleepValue());
    // From 0, raises of 0.05 with a second after each take about twenty seconds. The loop tests
    // the stored value and does not count steps, so it relies on uiManager raising the same value
    // that sleepValue reads.
    while (sleepValue() < 1.0f) {
        if (uiManager)
            uiManager->increaseTheValueOfOperatedButton(kSleepStep, OperationType::Sleep);
        co_await eng::waitSeconds(kSleepStepSeconds);
    }
    if (uiManager) uiManager->disableStarTrailTutorial();
    if (sleepAudio) sleepAudio->stop();
    // This comes last because it ends the dream and drops the clock, which must wait for a full
    // meter.
    if (lambProduction) lambProduction->sleepCompleted();
}

}  // namespace game
