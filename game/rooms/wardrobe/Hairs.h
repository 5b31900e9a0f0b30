/*
 * Connects a hair piece to the unicorn's hair: the base class stores and marks it, then calls
 * these hooks, which skip a missing unicorn.
 */
#pragma once
// A hairdo of the wardrobe's hair bar.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class Hairs : public PlainDressUp {
  public:
    Hairs() : PlainDressUp(WardrobeSlot::Hairs) {}

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignHairsToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removeHairs();
    }
};

}  // namespace game
