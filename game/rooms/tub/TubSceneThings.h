#pragma once
// The base of every item on the tub room's shelf: soaps, towels and bath bombs. The shelf is
// rebuilt from the stored counts at every visit, one copy per unit; a used item gives its slot
// back to a plus sign. A released item goes back to its place.
#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "game/framework/touch/M_Touch_Drag.h"

namespace game {

class TubCharacter;
class TubManager;

class TubSceneThings : public M_Touch_Drag {
  public:
    /// Seconds a released item takes back to its place.
    static constexpr float kReturnSeconds = 0.5f;

    eng::Ref<TubCharacter> tubCharacter;
    /// The place the item returns to when released.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::ParticleSystem> ps;
    /// Price in stars in the shop.
    int priceOfItem = 0;

    void onPointerUp(eng::PointerEventData& e) override;

    /// Puts one copy per stored unit of the item's kind on the shelf; nothing here.
    virtual void makeClonesOfRemaingItems() {}
    /// Copies the item (a soap with its holder) onto the shelf.
    virtual void startMakingCloneOfRemainingTubItems();
    /// A purchase: the item's event and one more stored unit; nothing here.
    virtual void itemBought() {}
    /// Frees the item's shelf slot for a plus sign; kinds also take n from their count.
    virtual void itemUsed(int numberOfItems);
    virtual void ApplyEffect() {}
    /// Moves back to parent over kReturnSeconds, then rests there with the drop sound.
    virtual void placeItemOnOriginalPosition();
    virtual void stopEffect() {}

    /// A copy of the item with its shelf unit, placed where the item is and upright; null (and
    /// logged) when the copy cannot be made.
    TubSceneThings* copyWithShelfUnit();
    /// What stands on the shelf for this item and is copied and destroyed with it: the item
    /// itself here, a soap's dish for a soap.
    virtual eng::GameObject& shelfUnit() { return gameObject(); }

  protected:
    /// The room's manager, or null outside the tub room.
    TubManager* tubManager() const;
    /// The return to rest: back to parent, then the drop sound, then `then` (if any).
    void returnToParent(std::function<void()> then);
};

}  // namespace game
