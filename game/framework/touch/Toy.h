#pragma once
// A bath toy from the shop: it floats like any floater and shows its price on the shelf.
#include "game/framework/touch/Floater.h"

namespace game {

class Toy : public Floater {
  public:
    /// Stars shown on the toy's shelf label.
    int priceOfItem = 0;
};

}  // namespace game
