/*
 * Passes the turn from one instrument to its successor. treamentDoneEnableNext closes the finished
 * one, makes the next one current and starts moveScroll, which moves the bar and then pops
 * whichever instrument is current by that time. An empty nextInstrument marks the end of the chain
 * and leads to the sliding tray and the stars instead. The sound helpers stay silent without a
 * source or clips.
 */
#include "game/rooms/doctor/InstumentManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/doctor/MedicalAreaManager.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

namespace {

void playRandomClip(eng::AudioSource& source, const std::vector<eng::AudioClip>& clips) {
    if (clips.empty()) return;
    // pick is used as an index, so it has to stay below the size: 0, 1 or 2 for three clips.
    const int pick = eng::Engine::get().random().range(0, static_cast<int>(clips.size()));
    source.clip = clips[static_cast<size_t>(pick)];
    source.play();
}

}  // namespace

void InstumentManager::treamentDoneEnableNext(MedicalInstrument& instrument) {
    playSoundOfOperationComplete();
    currentMedicalInstrument = &instrument;
    // The finished instrument takes no more touches, so its treatment can't be started twice.
    if (eng::Image* art = instrument.image()) art->raycastTarget = false;
    UiManager* hud = medicalArea ? medicalArea->uiManager.get() : nullptr;
    if (hud) {
        hud->saveMedicalValues();
        if (hud->medicalIcon) eng::Tween::killTweensOf(hud->medicalIcon->gameObject());
    }
    if (medicalArea && medicalArea->fillBar) medicalArea->fillBar->fillAmount = 0.0f;
    if (hud) hud->increaseTheValueOfOperatedButton(kMeterRaise, OperationType::Medical);

    if (MedicalInstrument* next = instrument.nextInstrument.get()) {
        // Set before the routine starts, because moveScroll pops the current instrument rather
        // than one passed to it.
        currentMedicalInstrument = next;
        startRoutine(moveScroll(next->scrollNumber));
        next->playLegacyAnimation(MedicalInstrument::kScaleHand);
        return;
    }
    eng::PreferenceStore::current().setInt(
        std::string(GameConstants::isFirstTimeMedicalTutorialRun), 1);
    if (tray && trayOutPos)
        eng::Tween::move(tray->transform(), trayOutPos->transform().position(), kTrayOutSeconds);
    if (hud && EconomyHandler::instance)
        hud->operationCompletedGiveStars(EconomyHandler::instance->numberOfStarsToAdded, false);
}

void InstumentManager::playSoundOfOperationComplete() {
    if (operationCompleteSound) playRandomClip(*operationCompleteSound, operationCompleteSounds);
}

void InstumentManager::playCryingSounds() {
    if (characterSound && !characterSound->isPlaying())
        playRandomClip(*characterSound, cryingClips);
}

eng::Routine InstumentManager::moveScroll(float valueOfScroll) {
    // Every scroll runs from the start of the tray, so the child sees it travel; a bar that is
    // full ends it whatever the target.
    float t = 0.0f;
    // With the bar at 0 and a target of 0.35 it steps through 0.1, 0.2, 0.3 and 0.4, then stops on
    // the first value past the target. A bar already at or past the target isn't moved.
    while (scrollValue && valueOfScroll > scrollValue->value() && t < 1.0f) {
        t += kScrollStep;
        scrollValue->setValue(t);
        co_await eng::waitSeconds(kScrollStepSeconds);
    }
    if (scrollSound) scrollSound->play();
    MedicalInstrument* current = currentMedicalInstrument.get();
    if (!current) co_return;
    eng::Tween::scale(current->transform(), kPopScale, kPopSeconds)
        .onComplete([next = eng::Ref<MedicalInstrument>(current)] {
            // The instrument could be destroyed during the swell, so the Ref is tested again.
            if (!next) return;
            if (eng::Image* art = next->image()) art->raycastTarget = true;
            eng::Tween::scale(next->transform(), 1.0f, kPopSeconds);
        });
}

}  // namespace game
