/*
 * Scrolls the bar by a routine that starts on pointer down and is stopped on pointer up. Apart
 * from that, update compares the bar with this arrow's end in each frame, so the grey also follows
 * scrolling done by other means.
 */
#include "game/kit/TubItemsScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace game {

void TubItemsScroll::start() {
    if (!audioSource && stepSound) audioSource = gameObject().addComponent<eng::AudioSource>();
    // The untinted colour has to be saved before showEnd can grey the image.
    if (auto* image = getComponent<eng::Image>()) restColor_ = image->color;
    showEnd(atItsEnd());
}

void TubItemsScroll::update() {
    showEnd(atItsEnd());
}

bool TubItemsScroll::atItsEnd() const {
    if (!scrollValue) return true;
    float value = scrollValue->value();
    return isLeft ? value <= 0.0f : value >= 1.0f;
}

void TubItemsScroll::showEnd(bool atEnd) {
    auto* image = getComponent<eng::Image>();
    if (!image || atEnd == greyed_) return;
    greyed_ = atEnd;
    image->color = atEnd ? eng::Color{restColor_.r * kEndTint.r, restColor_.g * kEndTint.g,
                                      restColor_.b * kEndTint.b, restColor_.a * kEndTint.a}
                         : restColor_;
}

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
    // Going right from 0, fourteen steps of 0.07 reach 0.98 and the fifteenth passes 1, which ends
    // the loop.
    while (scrollValue && !atItsEnd()) {
        scrollValue->setValue(scrollValue->value() + step);
        if (audioSource && stepSound) audioSource->playOneShot(stepSound);
        showEnd(atItsEnd());
        co_await eng::waitSeconds(kStepSeconds);
    }
}

}  // namespace game
