#pragma once
// A dress. Every dress takes the shirt's flag off (the shirt hides behind the dress); a long
// dress also takes the pants off and keeps them off until a short dress or a shirt is chosen.
#include "game/rooms/wardrobe/DressUp.h"

namespace game {

class Dresses : public DressUp {
  public:
    Dresses() : DressUp(WardrobeSlot::Dress) {}

    void assignAsset() override;
    void removeAsset() override;

    /// A shirt went on: the dress's flag goes to 0 and its marker to the remove button, pants
    /// may go on again; the dress itself stays on the unicorn until the next visit.
    void removeDressFromShirt();

    /// The long dresses, which leave no room for pants.
    static bool isLongDress(int assetNumber);
};

}  // namespace game
