#include "game/framework/HoldersManager.h"

namespace game {

void HoldersManager::DoOffTriggerIfOn() {
    for (auto& holder : holders)
        if (holder) holder->isTriggerd = false;
}

bool HoldersManager::itemIsReleased(eng::GameObject& item) {
    // A copy: placing an item may destroy a holder or change the list.
    std::vector<eng::Ref<Holder>> inOrder = holders;
    for (auto& holder : inOrder) {
        if (!holder || !holder->isTriggerd) continue;
        holder->placeItemOnHolder(item);
        DoOffTriggerIfOn();
        return true;
    }
    return false;
}

void HoldersManager::doTriggerOfAllHolders() {
    for (auto& holder : holders)
        if (holder && holder->isTriggerd) holder->isTriggerd = false;
}

}  // namespace game
