#include "game/frontend/living/ScrollButtons.h"

#include <algorithm>

namespace game {

void ScrollButtons::clickOnButton(bool isLeftClicker) {
    isLeft = isLeftClicker;
    if (!canClick || !scroll) return;
    const float value = scroll->value();
    eng::Button* towards = isLeft ? leftButton.get() : rightButton.get();
    eng::Button* away = isLeft ? rightButton.get() : leftButton.get();
    if (away) away->setInteractable(true);
    const bool atEnd = isLeft ? value <= 0.0f : value >= 1.0f;
    if (atEnd) {
        if (towards) towards->setInteractable(false);
        playSound();
        return;
    }
    valueOfScroll = isLeft ? value - valueToMove : value + valueToMove;
    startRoutine(moveScroll(isLeft));
    playSound();
}

// The direction is taken when the move begins, so a press the other way during it changes
// nothing.
eng::Routine ScrollButtons::moveScroll(bool towardsLeft) {
    canClick = false;
    auto shortOfTarget = [&] {
        return scroll &&
               (towardsLeft ? scroll->value() > valueOfScroll : scroll->value() < valueOfScroll);
    };
    while (shortOfTarget()) {
        // Never past the target, so a move of a whole number of steps ends on it exactly.
        const float v = scroll->value();
        const float next = towardsLeft ? std::max(v - stepOfScroll, valueOfScroll)
                                       : std::min(v + stepOfScroll, valueOfScroll);
        scroll->setValue(next);
        if (towardsLeft ? next <= 0.0f : next >= 1.0f) break;
        co_await eng::waitSeconds(secondsBetweenSteps);
    }
    canClick = true;
}

void ScrollButtons::playSound() {
    if (scrollSound) scrollSound->play();
}

}  // namespace game
