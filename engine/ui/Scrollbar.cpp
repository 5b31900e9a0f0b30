/*
 * Maps pointer positions to a 0..1 value, and the value back to the handle's position and length.
 * Presses and drags pass through moveHandleCentreTo to setValue, and each value change ends in
 * set, which clamps, stores, places the handle and then notifies. The track is measured again on
 * each use, so a resized track moves the handle only at the next place.
 */
#include "engine/ui/Scrollbar.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Graphic.h"

namespace eng {

Scrollbar::Track Scrollbar::track() const {
    const Graphic* g = getComponent<Graphic>();
    if (!g) return {};
    Rect r = g->localRect();
    return direction == Direction::LeftToRight ? Track{r.x, r.w} : Track{r.y, r.h};
}

float Scrollbar::alongTrack(Vec2 screenPx) const {
    Vec2 local = EventSystem::screenToLocal(transform(), screenPx);
    return direction == Direction::LeftToRight ? local.x : local.y;
}

float Scrollbar::handleCentre(const Track& t) const {
    // The centre stays half a handle inside either end. With start 0, length 100 and size 0.2,
    // value 0.5 gives 100 * (0.1 + 0.5 * 0.8) = 50 and value 1 gives 90.
    return t.start + t.length * (size_ * 0.5f + value_ * (1.0f - size_));
}

void Scrollbar::start() {
    if (track().length <= 0.0f)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "scrollbar '%s' has no track graphic; it ignores the pointer",
                    gameObject().name().c_str());
    place();
}

void Scrollbar::setValue(float value) {
    set(value, true);
}
void Scrollbar::setValueWithoutNotify(float value) {
    set(value, false);
}

void Scrollbar::setSize(float size) {
    size_ = std::isfinite(size) ? clamp01(size) : 1.0f;
    place();
}

void Scrollbar::set(float value, bool notify) {
    value = std::isfinite(value) ? clamp01(value) : 0.0f;
    bool changed = value != value_;
    value_ = value;
    place();
    // Runs last, so a listener that reads value() gets the new one.
    if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::onPointerDown(PointerEventData& e) {
    Track t = track();
    if (t.length <= 0.0f) return;
    float at = alongTrack(e.position);
    float centre = handleCentre(t);
    bool onHandle = std::fabs(at - centre) <= size_ * t.length * 0.5f;
    grabOffset_ = onHandle ? at - centre : 0.0f;
    moveHandleCentreTo(at - grabOffset_);
}

void Scrollbar::onDrag(PointerEventData& e) {
    moveHandleCentreTo(alongTrack(e.position) - grabOffset_);
}

void Scrollbar::moveHandleCentreTo(float centre) {
    Track t = track();
    float room = (1.0f - size_) * t.length;
    if (room <= 0.0f) return;  // the handle fills the track: nothing to scroll
    // Inverse of handleCentre: with start 0, length 100 and size 0.2, a centre at 50 gives (50 -
    // 10) / 80 = 0.5. Centres beyond the ends are clamped in set.
    setValue((centre - t.start - size_ * t.length * 0.5f) / room);
}

void Scrollbar::place() {
    Graphic* g = handle.get();
    if (!g) return;
    Track t = track();
    Vec3 at = g->transform().localPosition();
    float centre = handleCentre(t);
    if (direction == Direction::LeftToRight) {
        g->pivot.x = 0.5f;
        g->size.x = size_ * t.length;
        g->transform().setLocalPosition({centre, at.y, at.z});
    } else {
        g->pivot.y = 0.5f;
        g->size.y = size_ * t.length;
        g->transform().setLocalPosition({at.x, centre, at.z});
    }
}

}  // namespace eng
