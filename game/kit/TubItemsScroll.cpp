#include "game/kit/TubItemsScroll.h"

#include <algorithm>

namespace game {

void TubItemsScroll::onPointerDown(eng::PointerEventData&) {
    startRoutine(moveScroll());
}

void TubItemsScroll::onPointerUp(eng::PointerEventData&) {
    stopAllRoutines();
}

eng::Routine TubItemsScroll::moveScroll() {
    if (!scrollValue) co_return;
    scrollValue->setValue(std::clamp(scrollValue->value(), 0.0f, 1.0f));
    float step = isLeft ? -kStep : kStep;
    auto more = [this] {
        return scrollValue && (isLeft ? scrollValue->value() > 0.0f : scrollValue->value() < 1.0f);
    };
    while (more()) {
        scrollValue->setValue(scrollValue->value() + step);
        co_await eng::waitSeconds(kStepSeconds);
    }
}

}  // namespace game
