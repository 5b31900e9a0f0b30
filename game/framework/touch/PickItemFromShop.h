#pragma once
// A shop shelf entry: its button calls clickOnItem, and each shop decides what buying means.
#include "engine/core/Component.h"

namespace game {

class PickItemFromShop : public eng::Component {
  public:
    virtual void clickOnItem() {}
};

}  // namespace game
