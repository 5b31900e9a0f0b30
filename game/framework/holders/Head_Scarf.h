#pragma once
// A scarf or small towel: crumpled in the hand, folded over its stand, a heap on the floor.
#include "engine/render/Sprite.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class Head_Scarf : public Touch_Drag {
  public:
    eng::Sprite inHand, onStand, onFloor;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void doChangesOnPlacement(Holder& holder) override;
    void placeItemOnPosition() override;
};

}  // namespace game
