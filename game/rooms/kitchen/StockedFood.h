#pragma once
// What the stocked foods and drinks share: a stored count per kind, copies of the kind's
// template in the basket (never more than a few alive at once, the plate's label counts the
// rest), and the end of the eating 3 s after delivery, when the count drops.
#include <string>

#include "game/rooms/kitchen/FoodItems.h"

namespace game {

class StockedFood : public FoodItems {
  public:
    /// Seconds from delivery to the end of the eating.
    static constexpr float kEatingSeconds = 3.0f;

    /// The template this copy was made from; empty on a template.
    eng::Ref<StockedFood> stockTemplate;
    /// Stored units of the kind that have no copy yet (kept on the template).
    int unmadeCopies = 0;

    void makeClonesOfRemaingItems() override;
    void startMakingCloneOfRemainingTubItems() override;
    void itemBought() override;
    void itemUsed(int numberOfItems) override;

    /// Copies of the kind not made yet, read from the template.
    int waitingCopies() const;
    /// Same class and kind.
    virtual bool sameKindAs(const FoodItems& other) const = 0;

    /// The end of the eating: the unicorn is done, the stars check, the count drops, the item
    /// is gone.
    void WaitForFeedCharac();

  protected:
    virtual int storedCount() const = 0;
    virtual void addToStore(int n) = 0;
    /// The analytics group and item text of a purchase.
    virtual void sendBoughtEvent() const = 0;
    /// Called at the end of the eating before the count drops; nothing here.
    virtual void afterEating() {}
    /// A copy of the kind takes the delivered item's place on its plate when one is waiting.
    void refillPlate();
    /// WaitForFeedCharac() after kEatingSeconds.
    void scheduleEnd();
};

}  // namespace game
