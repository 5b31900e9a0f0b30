/*
 * Tracks a press and a dimmed state, each saving the scale or colour it changes so that it can be
 * put back. Pointer release, disabling the component and turning interactable off all end a press
 * through endPress().
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"

namespace eng {

Graphic* Button::target() const {
    return targetGraphic ? targetGraphic.get() : getComponent<Graphic>();
}

void Button::setInteractable(bool interactable) {
    // A repeated call must stop here: dimming twice would save the dimmed colour as the one to
    // restore.
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) {
        endPress();
        if (Graphic* g = target()) {
            dimmed_ = g;
            undimmedColor_ = g->color;
            g->color = {g->color.r * disabledTint.r, g->color.g * disabledTint.g,
                        g->color.b * disabledTint.b, g->color.a * disabledTint.a};
        }
    } else if (Graphic* g = dimmed_.get()) {
        g->color = undimmedColor_;
        dimmed_.reset();
    }
}

void Button::onPointerDown(PointerEventData&) {
    // A second press before release is ignored, or restScale_ would take the already shrunken
    // scale.
    if (!interactable_ || pressed_) return;
    pressed_ = true;
    restScale_ = transform().localScale();
    transform().setLocalScale(
        {restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
}

void Button::onPointerUp(PointerEventData&) {
    endPress();
}

void Button::onPointerClick(PointerEventData&) {
    if (interactable_) onClick.invoke();
}

void Button::onDisable() {
    endPress();
}

void Button::endPress() {
    if (!pressed_) return;
    pressed_ = false;
    transform().setLocalScale(restScale_);
}

}  // namespace eng
