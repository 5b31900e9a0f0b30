/*
 * Runs the living room's opening. The start hands out the gifts and prefetches two scenes; the
 * tutorial step then points the hand at the next room and, once the stored all-tutorials flag is
 * 1, shows the hub entries and checks the daily reward. Both decisions rest on flags in the
 * preference store.
 */
#include "game/frontend/living/LivingRoomManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/frontend/daily/DailyRewardHandler.h"

namespace game {
namespace {

namespace GC = GameConstants;

// A key that was never written reads as 0, which counts as not yet run.
int stored(Literal key) {
    return eng::PreferenceStore::current().getInt(std::string(key), 0);
}

void show(eng::GameObject* object) {
    if (object) object->setActive(true);
}

}  // namespace

void LivingRoomManager::startGame() {
    GameManager::startGame();
    giveGifts();
    eng::Engine::get().scenes().prefetch(
        {std::string(GC::Bath_SN), std::string(GC::character_Selection_SN)});
}

void LivingRoomManager::startFirstTimeTutorial() {
    if (uiManager) {
        if (stored(GC::isFirstTimeLivingRoomTutorialRun) != 0) {
            uiManager->playNextTutorials();
        } else if (eng::Transform* tubButton =
                       uiManager->tubIcon ? uiManager->tubIcon->transform().parent() : nullptr) {
            // The tub is always the first room of the tour.
            if (auto* button = tubButton->gameObject().getComponent<eng::Button>())
                button->setInteractable(true);
            tubButton->gameObject().setActive(true);
            uiManager->ActiveHandPointing(*tubButton, true);
        }
    }
    // With the living room's own flag set but this one still 0, the hand moves on while the
    // entries stay as they are.
    if (stored(GC::isAllTutorialRun) != 1) return;
    show(characterSelect ? &characterSelect->gameObject() : nullptr);
    show(miniGameObj.get());
    show(paintingObj.get());
    if (dailyRewardHandler) dailyRewardHandler->checkIsRewardReadyForGiven();
    invoke([this] { showBuble(); }, bubbleAfterTutorial, "showBuble");
}

void LivingRoomManager::PLayTutroialIfAvailable() {
    if (uiManager) uiManager->playNextTutorials();
}

}  // namespace game
