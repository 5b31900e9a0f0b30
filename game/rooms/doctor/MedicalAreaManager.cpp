/*
 * Opens the doctor's room with a hand that is shown once per preference store, switches the task
 * bar, and tells the hint system which instrument the chain has reached. References are tested
 * before use, so a room that was wired only in part skips the step concerned.
 */
#include "game/rooms/doctor/MedicalAreaManager.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/doctor/InstumentManager.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

std::string MedicalAreaManager::firstVisitKey() {
    return GameConstants::subStepKey(GameConstants::isFirstTimeMedicalTutorialRun, 1);
}

void MedicalAreaManager::startGame() {
    GameManager::startGame();
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    if (prefs.getInt(firstVisitKey(), 0) != 0) return;
    // Stored before the hand is tried, so a visit that lacks the towel or the unicorn still uses
    // up the first visit.
    prefs.setInt(firstVisitKey(), 1);
    // The hand ends on the unicorn's belly, where the towel has its work, not at its feet.
    eng::Transform* unicorn = bodyImage           ? &bodyImage->transform()
                              : selectedCharacter ? &selectedCharacter->transform()
                                                  : nullptr;
    if (uiManager && towel && unicorn) uiManager->DoOnturotial(towel->transform(), *unicorn);
}

eng::GameObject* MedicalAreaManager::taskBarFrame() const {
    // The fill image sits inside the frame, so switching its parent shows or hides both together.
    if (!fillBar || !fillBar->transform().parent()) return nullptr;
    return &fillBar->transform().parent()->gameObject();
}

void MedicalAreaManager::activeTaskBar() {
    if (eng::GameObject* frame = taskBarFrame()) frame->setActive(true);
}

void MedicalAreaManager::disableTaskBar() {
    if (eng::GameObject* frame = taskBarFrame()) frame->setActive(false);
}

void MedicalAreaManager::setFillBarOfTaskToZero() {
    if (fillBar) fillBar->fillAmount = 0.0f;
}

eng::Transform* MedicalAreaManager::hintTarget(const std::string& step) {
    MedicalInstrument* current =
        instruments ? instruments->currentMedicalInstrument.get() : nullptr;
    // A step other than "instrument" gets null, and so does a chain with no current instrument.
    return step == "instrument" && current ? &current->transform() : nullptr;
}

}  // namespace game
