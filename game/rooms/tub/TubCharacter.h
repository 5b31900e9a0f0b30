#pragma once
// The unicorn in the tub. Before any soap it sometimes laughs at a tap; afterwards every tap
// gets a happy bath reaction.
#include "game/character/Character.h"

namespace game {

class TubCharacter : public Character {
  public:
    /// The unicorn is wet and the towel can dry it.
    bool isWaterLayerOn = false;

    void characterIsClicked() override;
    void playClickHappyAnimation();
};

}  // namespace game
