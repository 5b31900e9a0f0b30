#pragma once
// A plain draggable thing that hangs on hooks (clothes, bags, toys).
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class Item : public Touch_Drag {
  public:
    /// Set by rooms whose dustbin takes this item; nothing reads it yet.
    bool deleteOnDustBin = false;
};

}  // namespace game
