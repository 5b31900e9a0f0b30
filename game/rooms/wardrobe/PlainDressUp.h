#pragma once
// A piece of a slot that takes nothing else off (hair, brows, eyes, glasses, wings, accessory,
// and pants when they may go on): it is stored and worn; removed, its flag goes to 0 and the
// unicorn takes it off (its own brows and eyes come back).
#include "engine/render/Sprite.h"
#include "game/rooms/wardrobe/DressUp.h"

namespace game {

class PlainDressUp : public DressUp {
  public:
    void assignAsset() override;
    void removeAsset() override;

  protected:
    using DressUp::DressUp;
    /// Puts the sprite on the unicorn.
    virtual void putOn(const eng::Sprite& sprite) = 0;
    /// Takes the slot off the unicorn.
    virtual void takeOff() = 0;
};

}  // namespace game
