#pragma once
// A press-and-hold arrow beside the shop's row of entries: while held it moves the row's scroll
// bar a step every tenth of a second, to the left end or the right end.
#include "engine/routine/Routine.h"
#include "engine/ui/Scrollbar.h"
#include "game/framework/touch/Touch.h"

namespace game {

class TubItemsScroll : public Touch {
  public:
    /// Share of the bar one step moves, and the seconds between steps.
    static constexpr float kStep = 0.07f;
    static constexpr float kStepSeconds = 0.1f;

    /// Scrolls towards 0.
    bool isLeft = false;
    eng::Ref<eng::Scrollbar> scrollValue;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    eng::Routine moveScroll();
};

}  // namespace game
