#pragma once
// Brows of the wardrobe; taken off, the unicorn's own brows come back.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class EyeBrows : public PlainDressUp {
  public:
    EyeBrows() : PlainDressUp(WardrobeSlot::EyeBrows) {}

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignEyeBrowsToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removeEyeBrows();
    }
};

}  // namespace game
