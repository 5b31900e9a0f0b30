/*
 * Runs the visit as one routine started by a tap on the door. The tap handler filters the tap,
 * doorIsClosed starts the hum and launches startFillerDown, and that routine shuts the gate,
 * raises the meter until it is full, opens up, stands the unicorn and pays. The meter is read from
 * EconomyHandler but raised through the HUD, so the loop reads it back on each round. doorIsOpened
 * is the other way out: it cancels the routine, and with it the standing and the stars.
 */
#include "game/rooms/toilet/ToiletFillBar.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/toilet/ToiletCharacter.h"
#include "game/rooms/toilet/ToiletManager.h"

namespace game {

namespace GC = GameConstants;

namespace {

// The meter drains a little in the two seconds before the unicorn sits, and sums of 0.05 miss 1
// in floats: within half a rise of 1 is full, so a meter of 0.2 takes its sixteen rises.
constexpr float kFull = 1.0f - ToiletFillBar::kRise / 2;

// With no economy the meter counts as full, so the filling loop ends before its first round.
float storedToilet() {
    EconomyHandler* economy = EconomyHandler::instance.get();
    return economy ? economy->GET_SET_TOILET_VALUE() : 1.0f;
}

void storeVisited() {
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    const Literal key = GC::isFirstTimeToiletTutorialRun;
    prefs.setInt(GC::subStepKey(key, GC::SubStep::ToiletPos), 1);
    prefs.setInt(std::string(key), 1);
    prefs.setInt(GC::subStepKey(key, GC::SubStep::DoubleZero), 1);
}

}  // namespace

// Null when there is no manager, no character, or a character of another type; callers test the
// result.
ToiletCharacter* ToiletFillBar::unicorn() const {
    if (!toiletManager) return nullptr;
    return dynamic_cast<ToiletCharacter*>(toiletManager->selectedCharacter.get());
}

void ToiletFillBar::setGate(int state) {
    if (animator) animator->setInteger(std::string(GC::gateState), state);
}

void ToiletFillBar::playDoorSound(int which) {
    if (!audioSource) return;
    audioSource->clip = openClose[static_cast<size_t>(which)];
    audioSource->play();
}

void ToiletFillBar::playParticles(bool play) {
    for (const auto& system : ps) {
        if (!system) continue;
        if (play)
            system->play();
        else
            system->stop();
    }
}

void ToiletFillBar::onPointerClick(eng::PointerEventData&) {
    UiManager* hud = toiletManager ? toiletManager->uiManager.get() : nullptr;
    // A full meter starts draining as the room opens: a hair below 1 is still full.
    if (hud && hud->toiletIcon && hud->toiletIcon->fillAmount >= kFull) return;
    if (hud) hud->offTutorial();
    if (isDoorClose) return;
    // Also makes ToiletManager::hintTarget stop offering the door. Not even doorIsOpened sets it
    // back.
    isDoorClose = true;
    doorIsClosed();
}

void ToiletFillBar::doorIsClosed() {
    if (ToiletCharacter* sitter = unicorn()) sitter->doPlayPooSounds();
    playDoorSound(1);
    if (fill_) stopRoutine(fill_);
    fill_ = startRoutine(startFillerDown());
}

eng::Routine ToiletFillBar::startFillerDown() {
    setGate(GC::gateClose);
    co_await eng::waitSeconds(kStepSeconds);
    if (toiletManager) toiletManager->setCharacterAnimToPoo();
    co_await eng::waitSeconds(kStepSeconds);

    UiManager* hud = toiletManager ? toiletManager->uiManager.get() : nullptr;
    if (hud) {
        hud->saveToiletValues();
        if (hud->toiletIcon) hud->activeTrailOnPosition(hud->toiletIcon->transform(), 1.0f);
    }
    playParticles(true);
    // Stored before the meter starts to rise, so a visit cut short from here on still counts.
    // ToiletManager::startFirstTimeTutorial reads the DoubleZero key written here.
    storeVisited();

    // From 0.2 the sixteen rises take 16 x 0.35 = 5.6 seconds.
    while (storedToilet() < kFull) {
        ToiletCharacter* sitter = unicorn();
        // Something else may have changed the unicorn's state since the last round, so it is
        // checked and put back each time. A non-null sitter also means toiletManager is set.
        if (sitter && sitter->characterAnimator &&
            sitter->characterAnimator->getInteger(std::string(GC::characterState)) != GC::PooAnim)
            toiletManager->setCharacterAnimToPoo();
        // The loop raises the meter only through the HUD, so without one it could not end; the
        // door simply opens again.
        if (!hud) break;
        hud->increaseTheValueOfOperatedButton(kRise, OperationType::Bath);
        co_await eng::waitSeconds(kRiseSeconds);
    }

    if (hud) hud->disableStarTrailTutorial();
    setGate(GC::gateOpen);
    // The door swings open with its sound, as it does when opened early.
    playDoorSound(0);
    closeAll();
    if (toiletManager) toiletManager->playHapyAnimation();
    co_await eng::waitSeconds(kStepSeconds);

    // The move is not waited for: the standing pose and the stars follow at once while the unicorn
    // is still stepping across.
    if (ToiletCharacter* sitter = unicorn(); sitter && chStandingPos)
        eng::Tween::move(sitter->transform(), chStandingPos->transform().position(), kStandSeconds);
    if (toiletManager) toiletManager->playStandingAnimationOfCharacter();
    if (hud && EconomyHandler::instance)
        hud->operationCompletedGiveStars(EconomyHandler::instance->numberOfStarsToAdded, false);
}

void ToiletFillBar::closeAll() {
    if (ToiletCharacter* sitter = unicorn()) sitter->doStopPooSounds();
    playParticles(false);
}

void ToiletFillBar::doorIsOpened() {
    if (ToiletCharacter* sitter = unicorn()) sitter->doStopPooSounds();
    playDoorSound(0);
    // Ends the fill at whichever wait it has reached. The handle is cleared next so that it no
    // longer refers to a stopped routine.
    stopAllRoutines();
    fill_ = {};
    if (UiManager* hud = toiletManager ? toiletManager->uiManager.get() : nullptr)
        hud->disableStarTrailTutorial();
    setGate(GC::gateOpen);
    if (toiletManager) toiletManager->setCharacterAnimToIdle();
    playParticles(false);
}

}  // namespace game
