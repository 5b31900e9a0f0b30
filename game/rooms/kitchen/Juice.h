#pragma once
// A stocked drink. The unicorn drinks it from the bottle or through a straw; some make it feel
// cool afterwards, one is chewy.
#include "game/core/GameConstants.h"
#include "game/rooms/kitchen/StockedFood.h"

namespace game {

class Juice : public StockedFood {
  public:
    JuiceThings juiceThings = JuiceThings::JUICE_THING_1;
    /// The drink image of the drinking clip is mirrored.
    bool isRightPipeGlass = false;
    /// "Unicorn State" of the drinking.
    int drinkingAnimation = GameConstants::playJuiceDrinkAnim;
    /// The unicorn feels cool when it has drunk it.
    bool feelsCool = false;
    /// The unicorn chews while it drinks.
    bool isChewy = false;

    void onPointerDown(eng::PointerEventData& e) override;
    void eatItem() override;
    bool sameKindAs(const FoodItems& other) const override;
    void feedCharacter();

  protected:
    int storedCount() const override;
    void addToStore(int n) override;
    void sendBoughtEvent() const override;
    void afterEating() override;
};

}  // namespace game
