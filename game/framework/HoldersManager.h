#pragma once
// Knows the scene's drop targets. When an item is released it goes to the first triggered holder
// in list order, so an item touching two holders lands on the earlier one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/framework/holders/Holder.h"

namespace game {

class GameManager;

class HoldersManager : public eng::Component {
  public:
    eng::Ref<GameManager> gameManagers;
    std::vector<eng::Ref<Holder>> holders;

    /// Lowers every holder's flag; called when an item is picked up.
    void DoOffTriggerIfOn();
    /// Places the item on the first triggered holder and lowers every flag: true. False when no
    /// holder is triggered (the item then returns to its own place).
    bool itemIsReleased(eng::GameObject& item);
    /// Lowers the flag of every holder that has it raised.
    void doTriggerOfAllHolders();
};

}  // namespace game
