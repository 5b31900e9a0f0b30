/*
 * Scrolls by changing the content's local position under the viewport. Drags, glides and scrollbar
 * values all end in moveContent(), which clamps the position, refreshes the scrollbars and then
 * tells the listeners. The geometry comes from span(), which reduces each axis to start and length
 * in viewport units, so one set of formulas serves both directions. A drag also measures the speed
 * that update() uses for the glide once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Scrollbar.h"

namespace eng {
namespace {

float& along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Below this glide speed (viewport units per second) the content stops.
constexpr float kRestSpeed = 1.0f;

}  // namespace

GameObject* ScrollRect::viewportObject() const {
    return viewport ? viewport.get() : &gameObject();
}

RectMask2D* ScrollRect::mask() const {
    return viewportObject()->getComponent<RectMask2D>();
}

// The parent check matters because the content's local position is read as viewport units. Methods
// that use span() or contentPosition() rely on this having passed, since those dereference the
// mask and the content unchecked.
bool ScrollRect::ready() const {
    GameObject* c = content.get();
    return c && mask() && c->transform().parent() == &viewportObject()->transform();
}

void ScrollRect::start() {
    if (!ready()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "scroll view '%s' needs a viewport with a RectMask2D and content under it; "
                    "it will not scroll",
                    gameObject().name().c_str());
        return;
    }
    moveContent(contentPosition());
    // Needed even after moveContent(), which returns early when the content is already in place.
    updateScrollbars();
}

// Content bounds are scaled into viewport units: a length of 1000 at scale 0.5 counts as 500.
ScrollRect::Span ScrollRect::span(int axis) const {
    const RectMask2D& m = *mask();
    const Transform& t = content->transform();
    Vec3 scale = t.localScale();
    Vec2 s{scale.x, scale.y};
    Vec2 boundsMin{contentBounds.x, contentBounds.y}, boundsSize{contentBounds.w, contentBounds.h};
    Vec2 viewMin{-m.pivotX * m.width, -m.pivotY * m.height}, viewSize{m.width, m.height};
    return {along(viewMin, axis), along(viewSize, axis),
            along(t.localPosition().xy(), axis) + along(boundsMin, axis) * along(s, axis),
            along(boundsSize, axis) * std::fabs(along(s, axis))};
}

Vec2 ScrollRect::contentPosition() const {
    return content->transform().localPosition().xy();
}

// Works on the content's start edge, then shifts the position by the same correction. For a 400
// wide viewport starting at -200 and content 1000 long, 600 is hidden, so the start may lie from
// -800 to -200.
Vec2 ScrollRect::clamped(Vec2 position) const {
    Vec2 current = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Span s = span(axis);
        // Where the content's start edge would be, for the asked position.
        float start = s.contentStart + along(position, axis) - along(current, axis);
        float wanted;
        // std::clamp needs its lower bound not above the upper one, so content that fits takes the
        // other branch. Vertically, 300 in a 400 high viewport from -200 starts at -100 and ends
        // at the top edge, 200.
        if (s.hidden() > 0.0f)
            wanted = std::clamp(start, s.viewStart - s.hidden(), s.viewStart);
        else  // it all fits: keep it at the left, or at the top
            wanted = axis == 0 ? s.viewStart : s.viewStart - s.hidden();
        along(position, axis) += wanted - start;
    }
    return position;
}

void ScrollRect::moveContent(Vec2 position) {
    if (!ready()) return;
    Vec2 next = clamped(position);
    // No movement means no event, so pulling against an edge stays silent.
    if (next == contentPosition()) return;
    Vec3 at = content->transform().localPosition();
    content->transform().setLocalPosition({next.x, next.y, at.z});
    updateScrollbars();
    onValueChanged.invoke(normalizedPosition());
}

// With 600 hidden, a viewport start of -200 and a content start of -500 give 300 / 600 = 0.5.
// Content that fits reports left and top, matching where clamped() puts it.
float ScrollRect::normalized(int axis) const {
    if (!ready()) return 0.0f;
    Span s = span(axis);
    if (s.hidden() <= 0.0f) return axis == 0 ? 0.0f : 1.0f;
    return clamp01((s.viewStart - s.contentStart) / s.hidden());
}

void ScrollRect::setNormalized(int axis, float position) {
    // A NaN or infinite value is dropped before it can reach the content's position.
    if (!ready() || !std::isfinite(position)) return;
    Span s = span(axis);
    Vec2 next = contentPosition();
    along(next, axis) += (s.viewStart - clamp01(position) * s.hidden()) - s.contentStart;
    moveContent(next);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return normalized(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return normalized(1);
}
void ScrollRect::setHorizontalNormalizedPosition(float position) {
    setNormalized(0, position);
}
void ScrollRect::setVerticalNormalizedPosition(float position) {
    setNormalized(1, position);
}
Vec2 ScrollRect::normalizedPosition() const {
    return {normalized(0), normalized(1)};
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* scrollbar) {
    link(scrollbars_[0], scrollbar, 0);
}
void ScrollRect::setVerticalScrollbar(Scrollbar* scrollbar) {
    link(scrollbars_[1], scrollbar, 1);
}

void ScrollRect::link(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis) {
    slot = scrollbar;
    if (!scrollbar) return;
    // The listener holds a Ref and checks it on each call, as the scrollbar may outlive this view.
    Ref<ScrollRect> self(this);
    scrollbar->onValueChanged.addListener([self, axis](float value) {
        if (ScrollRect* s = self.get()) s->setNormalized(axis, value);
    });
    updateScrollbars();
}

void ScrollRect::updateScrollbars() {
    if (!ready()) return;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = scrollbars_[axis].get();
        if (!bar) continue;
        Span s = span(axis);
        // A viewport of 400 over content of 1000 gives a size of 0.4; empty content gives 1
        // instead of dividing by zero.
        bar->setSize(s.contentLength > 0.0f ? s.viewLength / s.contentLength : 1.0f);
        bar->setValueWithoutNotify(normalized(axis));
    }
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    stopMovement();
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!ready()) return;
    dragging_ = true;
    stopMovement();
    // From where the finger went down, so the content stays under it past the drag threshold.
    pointerStart_ = EventSystem::screenToLocal(viewportObject()->transform(), e.pressPosition);
    contentStart_ = contentPosition();
    // The first speed sample is measured from here, not from where an earlier drag left off.
    lastPosition_ = contentStart_;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !ready()) return;
    // Measured in the viewport's space, which the scrolling content does not move, and from the
    // drag's start, so errors do not add up frame by frame.
    Vec2 offset =
        EventSystem::screenToLocal(viewportObject()->transform(), e.position) - pointerStart_;
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    moveContent(contentStart_ + offset);
}

// The speed is kept, so update() can glide on from it.
void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    stopMovement();
}

void ScrollRect::update() {
    if (!ready()) return;
    float dt = Engine::get().time().deltaTime();
    // Also guards the division by dt below while scaled time stands still.
    if (dt <= 0.0f) return;
    Vec2 position = contentPosition();
    if (dragging_) {
        // A smoothed speed of the finger, so a flick glides and a pause before letting go stops.
        Vec2 now = (position - lastPosition_) * (1.0f / dt);
        // At dt = 0.02 a new sample weighs 0.2; from 0.1 seconds up it replaces the old speed.
        // Samples come from the clamped content, so dragging against an edge brings the speed
        // towards zero.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10.0f);
        lastPosition_ = position;
        return;
    }
    if (!inertia || velocity_ == Vec2{}) return;
    // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is
    // 135 after one second however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    Vec2 wanted = position + velocity_ * dt;
    Vec2 reached = clamped(wanted);
    // Only the axis that hit an edge stops; the other glides on.
    for (int axis = 0; axis < 2; ++axis)
        if (along(reached, axis) != along(wanted, axis)) along(velocity_, axis) = 0.0f;
    // The decay alone only approaches zero, so a slow glide is cut off here.
    if (velocity_.length() < kRestSpeed) velocity_ = {};
    moveContent(reached);
}

}  // namespace eng
