#pragma once
// A stocked food. Green vegetables get the unicorn's surprised look; everything else one of
// its eating clips.
#include "game/core/GameConstants.h"
#include "game/rooms/kitchen/StockedFood.h"

namespace game {

class EatingFruits : public StockedFood {
  public:
    EATINGTHINGS eATINGTHINGS = EATINGTHINGS::ITEM1;
    /// The unicorn makes its vegetable face while it eats this kind.
    bool isVegetable = false;

    void eatItem() override;
    bool sameKindAs(const FoodItems& other) const override;
    void feedCharacter();

  protected:
    int storedCount() const override;
    void addToStore(int n) override;
    void sendBoughtEvent() const override;
};

}  // namespace game
