/*
 * Turns the pointer's x along the track into a value between min_ and max_, and shows that value
 * through the fill and the handle. Pointer input and code both go through set, which clamps,
 * rounds, stores, places the parts and then notifies. The track rectangle is in the slider's local
 * space, so place can use its numbers directly as local positions of the children.
 */
#include "engine/ui/Slider.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Image.h"

namespace eng {
namespace {

/// The track: the rectangle of the slider object's own graphic, or an empty one.
Rect trackOf(const Component& slider) {
    const Graphic* track = slider.getComponent<Graphic>();
    return track ? track->localRect() : Rect{};
}

}  // namespace

void Slider::start() {
    // The handle grabs for its slider: at either end half of it lies past the track.
    if (auto* grip = handle ? handle->getComponent<Graphic>() : nullptr) grip->raycastTarget = true;
    if (trackOf(*this).w <= 0.0f)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "slider '%s' has no track graphic with a width; it ignores the pointer",
                    gameObject().name().c_str());
    place();
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    // A reversed range collapses to its minimum, since std::clamp needs a lower bound that is not
    // above the upper one: 5..2 becomes 5..5.
    max_ = maxValue < minValue ? minValue : maxValue;
    set(value_, true);
}

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

float Slider::normalizedValue() const {
    // A range of zero width reads as 0, which avoids dividing by zero.
    return max_ > min_ ? clamp01((value_ - min_) / (max_ - min_)) : 0.0f;
}

void Slider::set(float value, bool notify) {
    if (!std::isfinite(value)) value = min_;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers) value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    place();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::onPointerDown(PointerEventData& e) {
    setFromPointer(e.position);
}
void Slider::onDrag(PointerEventData& e) {
    setFromPointer(e.position);
}

void Slider::setFromPointer(Vec2 screenPx) {
    Rect track = trackOf(*this);
    if (track.w <= 0.0f) return;
    float t = clamp01((EventSystem::screenToLocal(transform(), screenPx).x - track.x) / track.w);
    setValue(lerp(min_, max_, t));
}

void Slider::place() {
    Rect track = trackOf(*this);
    float t = normalizedValue();
    if (Image* fill = fillImage.get()) {
        if (fill->fillMethod != Image::FillMethod::None) {
            fill->fillAmount = t;
        } else {
            // With the pivot on the left edge the width grows to the right only. For a track at x
            // = -100 that is 200 wide, t = 0.25 gives a fill 50 wide from -100 and a handle at
            // -50.
            fill->pivot.x = 0.0f;
            Vec3 at = fill->transform().localPosition();
            fill->transform().setLocalPosition({track.x, at.y, at.z});
            fill->size.x = t * track.w;
        }
    }
    if (GameObject* knob = handle.get()) {
        Vec3 at = knob->transform().localPosition();
        knob->transform().setLocalPosition({track.x + t * track.w, at.y, at.z});
    }
}

}  // namespace eng
