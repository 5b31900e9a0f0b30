#pragma once
// Pointer events that the event system delivers to components. Mouse and touch are one pointer.
// Positions are screen pixels from the bottom-left corner.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

struct PointerEventData {
    Vec2 position;                 // where the pointer is now
    Vec2 delta;                    // movement since the last event
    Vec2 pressPosition;            // where it went down
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerDrag;   // the object that takes the drag, if any
    int pointerId = 0;             // 0 for the mouse and the first finger
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
/// Sent to the drag object when the pointer goes down, before any drag (stops a scroll's glide).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};

}  // namespace eng
