#include "game/scenes/PersistentObjects.h"

#include "engine/core/GameObject.h"
#include "game/core/EconomyHandler.h"

namespace game {

void ensurePersistentObjects() {
    if (EconomyHandler::instance) return;
    // Its timers and stars per activity keep the defaults chosen for play in EconomyHandler.
    eng::GameObject::create("Economy")->addComponent<EconomyHandler>();
}

}  // namespace game
