#pragma once
// Eyes of the wardrobe; taken off, the unicorn's own eyes come back.
#include "game/character/Character.h"
#include "game/rooms/wardrobe/PlainDressUp.h"

namespace game {

class EyeBalls : public PlainDressUp {
  public:
    EyeBalls() : PlainDressUp(WardrobeSlot::Eyes) {}

  protected:
    void putOn(const eng::Sprite& sprite) override {
        if (Character* c = unicorn()) c->assignEyesToCharacter(sprite);
    }
    void takeOff() override {
        if (Character* c = unicorn()) c->removeEyeBalls();
    }
};

}  // namespace game
