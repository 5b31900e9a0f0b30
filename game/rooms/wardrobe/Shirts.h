#pragma once
// A shirt. It takes the dress's flag off (the dress stays on the unicorn until the next visit)
// and lets pants go on again.
#include "game/rooms/wardrobe/DressUp.h"

namespace game {

class Shirts : public DressUp {
  public:
    Shirts() : DressUp(WardrobeSlot::Shirt) {}

    void assignAsset() override;
    void removeAsset() override;

    /// A dress went on: the shirt's flag goes to 0 and its marker to the remove button; the
    /// shirt image stays where it is.
    void removeShirtFromDress();
};

}  // namespace game
