/*
 * Connects a glasses piece to the unicorn's glasses: PlainDressUp does the storing and marking and
 * calls these two hooks, which do nothing without a unicorn.
 */
#pragma once
// Glasses of the wardrobe's glasses bar.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class Glasses : public PlainDressUp {
  public:
    Glasses() : PlainDressUp(WardrobeSlot::Glasses) {}

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignGlassesToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removeGlasses();
    }
};

}  // namespace game
