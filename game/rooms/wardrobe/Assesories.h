#pragma once
// An accessory (a bow, a crown, a flower) of the wardrobe.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class Assesories : public PlainDressUp {
  public:
    Assesories() : PlainDressUp(WardrobeSlot::Assesories) {}

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignAssesoriesToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removeAssesories();
    }
};

}  // namespace game
