#pragma once
// The washroom door: a tap swings it open or shut (its x scale, over kSwingSeconds), with its
// sound both ways.
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class Click_Open_Washroom_Door : public Click_Animate {
  public:
    static constexpr float kSwingSeconds = 0.3f;

    /// The door's x scale when shut and when open.
    float closeDoorSize = 1.0f;
    float openDoorSize = 0.2f;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
