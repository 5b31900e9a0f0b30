#pragma once
// A press-and-hold arrow beside the shop's row of entries: while held it moves the row's scroll
// bar a step every tenth of a second, with a tick, to the left end or the right end. At its own
// end the arrow goes grey and a press does nothing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Scrollbar.h"
#include "game/framework/touch/Touch.h"

namespace game {

class TubItemsScroll : public Touch {
  public:
    /// Share of the bar one step moves, and the seconds between steps.
    static constexpr float kStep = 0.07f;
    static constexpr float kStepSeconds = 0.1f;
    /// The arrow's colour is multiplied by this at its end of the bar.
    static constexpr eng::Color kEndTint{0.75f, 0.75f, 0.75f, 0.5f};

    /// Scrolls towards 0.
    bool isLeft = false;
    eng::Ref<eng::Scrollbar> scrollValue;
    /// Played at every step; without it the arrow is silent.
    eng::AudioClip stepSound;

    void start() override;
    void update() override;
    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    eng::Routine moveScroll();
    /// The bar is at this arrow's end (or there is nothing to scroll).
    bool atItsEnd() const;

  private:
    void showEnd(bool atEnd);

    eng::Color restColor_{};
    bool greyed_ = false;
};

}  // namespace game
