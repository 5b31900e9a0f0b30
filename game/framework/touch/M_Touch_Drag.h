#pragma once
// A draggable item picked up in place (its bodies first, then the drag layer) and held a little
// closer to the finger than a plain item; the bath's soaps, towels and bombs are of this kind.
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class M_Touch_Drag : public Touch_Drag {
  public:
    /// Pixels (of a 1080-pixel-high screen) above the finger.
    static constexpr float kFingerOffsetPx = 100.0f;

    void onDrag(eng::PointerEventData& e) override;
    void onPointerDown(eng::PointerEventData& e) override;
};

}  // namespace game
