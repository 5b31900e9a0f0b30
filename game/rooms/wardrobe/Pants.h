#pragma once
// Pants of the wardrobe. While a long dress is worn they may not go on: a tap only wobbles the
// button with a soft "no", and counts as no application.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class Pants : public PlainDressUp {
  public:
    Pants() : PlainDressUp(WardrobeSlot::Pant) {}

    void assignAsset() override;

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignPentToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removePant();
    }
};

}  // namespace game
