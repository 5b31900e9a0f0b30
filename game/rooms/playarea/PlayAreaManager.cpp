/*
 * Sets the room up when the game starts: doors and locks follow the tutorial flag, the first visit
 * gets its hand from the blocks, then the base class starts and the cushion is chosen. The scene
 * builder must have filled the references and lists before that.
 */
#include "game/rooms/playarea/PlayAreaManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"

namespace game {

namespace GC = GameConstants;

namespace {

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

}  // namespace

void PlayAreaManager::startGame() {
    lockMiniGames(prefs().getInt(std::string(GC::isAllTutorialRun), 0) == 1);
    const std::string firstVisit = GC::subStepKey(GC::isFirstTimePlayAreaTutorialRun, 1);
    if (prefs().getInt(firstVisit, 0) == 0) {
        // Marked before the hand is shown, so the first visit counts even when the blocks or the
        // arm image are not set.
        prefs().setInt(firstVisit, 1);
        if (uiManager && blocks && !armImages.empty() && armImages[0])
            uiManager->DoOnturotial(blocks->transform(), armImages[0]->transform());
    }
    GameManager::startGame();
    // A negative number turns into a huge size_t, fails the bound check and leaves the cushion as
    // it is.
    const size_t n = static_cast<size_t>(selectedCharacterNumber);
    if (cusions && n < cusionSprites.size()) cusions->sprite = cusionSprites[n];
}

void PlayAreaManager::lockMiniGames(bool unlocked) {
    for (auto& button : miniGames)
        if (button)
            if (auto* image = button->getComponent<eng::Image>()) image->raycastTarget = unlocked;
    for (auto& lock : miniGameLocks)
        if (lock) lock->setActive(!unlocked);
}

eng::Transform* PlayAreaManager::hintTarget(const std::string& step) {
    return step == "toy" && blocks ? &blocks->transform() : nullptr;
}

}  // namespace game
