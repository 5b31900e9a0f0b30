#pragma once
// A scroll view: dragging moves the content inside the viewport, never further than its edges
// (the content always covers the viewport; content smaller than the viewport stays at its top
// left). After a quick drag the content glides on and slows down in scaled time. The viewport
// carries a RectMask2D, so scrolled-out items are neither drawn nor hit.
//
// Build it as: this object (or its viewport child) with a RectMask2D and usually a see-through
// image that takes the pointer between items; the content as a child of the viewport with the
// items under it; contentBounds set to the rectangle the items fill.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectMask2D;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    /// The moving object: a child of the viewport.
    Ref<GameObject> content;
    /// The object with the RectMask2D that shows the content; empty: this object.
    Ref<GameObject> viewport;
    /// The content's rectangle in the content's own local units (canvas units).
    Rect contentBounds{-50.0f, -50.0f, 100.0f, 100.0f};
    /// Which directions drags scroll.
    bool horizontal = true, vertical = true;
    /// Glide on after a drag.
    bool inertia = true;
    /// Share of the glide speed left after one second (0.135: a short glide).
    float decelerationRate = 0.135f;
    /// Called with the normalized position whenever the content moves.
    UiEvent<Vec2> onValueChanged;

    /// 0: the content's left edge shows, 1: its right edge.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);
    /// 0: the content's bottom edge shows, 1: its top edge.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    /// Both normalized positions: (horizontal, vertical).
    Vec2 normalizedPosition() const;
    /// Links a scrollbar both ways (call once per scrollbar).
    void setHorizontalScrollbar(Scrollbar* scrollbar);
    void setVerticalScrollbar(Scrollbar* scrollbar);
    /// Glide speed in viewport units (canvas units) per second.
    Vec2 velocity() const { return velocity_; }
    /// Ends a glide where the content is.
    void stopMovement() { velocity_ = {}; }

    void start() override;
    void update() override;
    void onDisable() override;
    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

  private:
    // One direction of the view, in viewport units: where the viewport and the content begin
    // and how long they are.
    struct Span {
        float viewStart = 0.0f, viewLength = 0.0f, contentStart = 0.0f, contentLength = 0.0f;
        float hidden() const { return contentLength - viewLength; }
    };
    Span span(int axis) const;
    RectMask2D* mask() const;
    GameObject* viewportObject() const;
    bool ready() const;
    Vec2 contentPosition() const;
    Vec2 clamped(Vec2 position) const;
    /// Moves the content (clamped), updates the scrollbars and tells the listeners.
    void moveContent(Vec2 position);
    float normalized(int axis) const;
    void setNormalized(int axis, float position);
    void updateScrollbars();
    void link(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis);

    Ref<Scrollbar> scrollbars_[2];
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;  // viewport units, when the drag began
    Vec2 velocity_, lastPosition_;
};

}  // namespace eng
