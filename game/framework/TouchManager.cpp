#include "game/framework/TouchManager.h"

#include <SDL.h>

#include "game/framework/GameManager.h"

namespace game {

void TouchManager::DoOffTriggerIfOn() {
    if (gameManager) gameManager->DoOffTriggerIfOn();
}

bool TouchManager::itemIsReleased(eng::GameObject& releasedItem) {
    if (!gameManager) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "touch hub has no scene manager: '%s' is kept",
                    releasedItem.name().c_str());
        return false;
    }
    return gameManager->itemIsReleased(releasedItem);
}

}  // namespace game
