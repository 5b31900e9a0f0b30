#pragma once
// A bath toy from the shop: it floats like any floater and shows its price on the shelf. Let go
// where the tub does not take it, it swims back to the place it last floated at, so a toy never
// hangs in the air or sticks to the front of the tub.
#include "game/framework/touch/Floater.h"

namespace game {

class Toy : public Floater {
  public:
    /// Stars shown on the toy's shelf label.
    int priceOfItem = 0;

    void onPointerDown(eng::PointerEventData& e) override;
    void placeItemOnPosition() override;

  private:
    /// What it floated in when it was picked up; posOffset is its place there.
    eng::Ref<eng::GameObject> floatParent_;
};

}  // namespace game
