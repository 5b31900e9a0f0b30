#pragma once
// A pair of wings: both wing images wear the piece.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class Wings : public PlainDressUp {
  public:
    Wings() : PlainDressUp(WardrobeSlot::Wings) {}

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignWingsToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removeWings();
    }
};

}  // namespace game
