#pragma once
// The hub through which the scene's touch items reach the scene manager: they lower the holders'
// flags when picked up and offer themselves to the holders when released.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class GameManager;
class Touch;
class Boundary_Collider;

class TouchManager : public eng::Component {
  public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Touch>> touchItems;
    eng::Ref<Boundary_Collider> boundary_Collider;
    /// Places and parents that touch items use when they are put down or re-parented.
    std::vector<eng::Ref<eng::GameObject>> itemPostionRefs;
    std::vector<eng::Ref<eng::GameObject>> parents;
    /// Foods given in this visit (the kitchen counts them).
    int foodCounter = 0;

    /// Lowers every holder's flag (an item was picked up).
    void DoOffTriggerIfOn();
    /// Offers a released item to the scene's holders; true when one took it.
    bool itemIsReleased(eng::GameObject& releasedItem);

    // The kitchen's hooks; nothing happens in other rooms.
    /// A food was eaten: the first two of a visit close a third of what the kitchen meter
    /// misses, the third fills it, later ones add nothing; then the plates are laid out anew.
    void sendNextItemsIfAvailable();
    /// A feeding ended: the kitchen pays its stars if its meter is full.
    void giveStars();
};

}  // namespace game
