#pragma once
// The base of everything the unicorn eats or drinks. Picked up from its plate it opens the
// unicorn's mouth; let go over the mouth it is eaten, anywhere else it slides back to its plate.
// Holders are never asked. The stocked kinds (foods, drinks) keep their counts in the store.
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class CharacterEating;
class KitchenManager;
class Plate;

class FoodItems : public Touch_Drag {
  public:
    /// Seconds a released item takes back to its place.
    static constexpr float kReturnSeconds = 0.5f;
    /// Seconds the default eating shrinks the item away.
    static constexpr float kShrinkSeconds = 0.3f;

    eng::Ref<CharacterEating> eatCharacter;
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<Plate> plate;
    eng::Ref<eng::GameObject> orignalPos;
    /// The plate graphic stays visible under this item.
    bool shouldPlateVisible = true;
    bool watchVideoDepend = false;
    /// Price in stars in the shop.
    int priceOfItem = 0;
    eng::Ref<eng::AudioSource> eatSound;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    // Overridable steps, in the order the kitchen knows them.
    /// One basket copy per stored unit of the kind; nothing here.
    virtual void makeClonesOfRemaingItems() {}
    /// A copy of this item into the basket.
    virtual void startMakingCloneOfRemainingTubItems();
    /// A purchase: the event and one more stored unit; nothing here.
    virtual void itemBought() {}
    /// Takes numberOfItems from the kind's stored count; nothing here.
    virtual void itemUsed(int) {}
    /// The eating: the eating clip, the item shrinks away, the plate is freed, a happy unicorn.
    virtual void eatItem();
    /// Moves to orignalPos over kReturnSeconds, then the drop sound.
    virtual void placeItemOnOriginalPosition();

    /// The kitchen's manager reached through the touch hub, or null elsewhere.
    KitchenManager* kitchenManager() const;

  protected:
    /// The pick-up every item shares: bodies, holders' flags down, the held rotation, into the
    /// drag layer at the held scale; raise is added to the local y (canvas units).
    void pickUp(float raise);
    void refreshPlateLabel();
    /// The meter step and the next lay-out, through the touch hub.
    void sendNextItems();
};

}  // namespace game
