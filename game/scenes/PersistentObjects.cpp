#include "game/scenes/PersistentObjects.h"

#include "engine/core/GameObject.h"
#include "game/core/EconomyHandler.h"
#include "game/core/TimerHandler.h"

namespace game {

void ensurePersistentObjects() {
    if (!TimerHandler::instance)
        eng::GameObject::create("Day Counter")->addComponent<TimerHandler>();
    if (EconomyHandler::instance) return;
    // Its timers and stars per activity keep the defaults chosen for play in EconomyHandler.
    eng::GameObject::create("Economy")->addComponent<EconomyHandler>();
}

}  // namespace game
