#pragma once
// The toy cupboard on the wall: a door that, once open, lets toys be put on its shelves.
#include "game/framework/holders/PlacementHolder.h"
#include "game/rooms/bedroom/DoorOpen.h"

namespace game {

class OpenRack : public DoorOpen {
  public:
    eng::Ref<PlacementHolder> placementHolder;

    void onPointerClick(eng::PointerEventData& e) override;
    void doorOpenPerformAction() override;
    void doorClosePerformAction() override;
    /// Opens the cupboard without counting as a tap: the next tap opens it again.
    void openRackFromOtherScript();
};

}  // namespace game
