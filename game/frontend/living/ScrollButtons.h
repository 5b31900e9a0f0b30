#pragma once
// The two arrows beside a scroll bar. A press moves the bar a stretch (valueToMove) towards its
// side in small steps; at the end of the bar the arrow only ticks and goes grey.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class ScrollButtons : public eng::Component {
  public:
    /// The bar's value (0..1) moves by this much each step ...
    static constexpr float stepOfScroll = 0.05f;
    /// ... and the steps come this many seconds apart.
    static constexpr float secondsBetweenSteps = 0.1f;

    /// The direction of the last press.
    bool isLeft = false;
    /// False while a move runs: presses then are ignored.
    bool canClick = true;
    /// Runtime: where the running move ends.
    float valueOfScroll = 0.0f;
    /// How far (0..1 of the bar) one press moves.
    float valueToMove = 0.25f;
    eng::Ref<eng::Scrollbar> scroll;
    eng::Ref<eng::Button> leftButton, rightButton;
    eng::Ref<eng::AudioSource> scrollSound;

    /// The left arrow (true) or the right arrow (false) was pressed.
    void clickOnButton(bool isLeftClicker);

  private:
    eng::Routine moveScroll(bool towardsLeft);
    void playSound();
};

}  // namespace game
