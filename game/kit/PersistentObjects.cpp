#include "game/kit/PersistentObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/EconomyHandler.h"
#include "game/core/SoundLevels.h"
#include "game/core/TimerHandler.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/services/AdsManager.h"

namespace game {

void ensurePersistentObjects() {
    // Every scene hears the player's levels, whichever opens first.
    SoundLevels::applyStored();
    if (!AdsManager::Instance) eng::GameObject::create("Ads")->addComponent<AdsManager>();
    if (!VelvetmaneGameEvents::instace) {
        eng::GameObject* analytics = eng::GameObject::create("Analytics");
        analytics->addComponent<VelvetmaneGameEvents>();
        eng::Engine::get().scenes().dontDestroyOnLoad(*analytics);
    }
    if (!TimerHandler::instance)
        eng::GameObject::create("Day Counter")->addComponent<TimerHandler>();
    if (EconomyHandler::instance) return;
    // Its timers and stars per activity keep the defaults chosen for play in EconomyHandler.
    eng::GameObject::create("Economy")->addComponent<EconomyHandler>();
}

}  // namespace game
