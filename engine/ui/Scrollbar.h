#pragma once
// A scrollbar: a handle that covers size (0..1) of the track and sits at value (0..1: left to
// right, or bottom to top). The track is the Graphic on the scrollbar's own object; the handle is
// a child graphic that is sized and placed along it. Dragging the handle moves it from where it
// was grabbed; pressing the track beside the handle brings the handle's centre there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;

class Scrollbar : public Component, public IPointerDownHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };

    Direction direction = Direction::LeftToRight;
    Ref<Graphic> handle;
    /// Called with the new value whenever it changes, except by setValueWithoutNotify.
    UiEvent<float> onValueChanged;

    /// 0..1: the handle at the left (bottom) end to the right (top) end.
    float value() const { return value_; }
    /// Sets the value (0..1) and tells the listeners when it changed.
    void setValue(float value);
    /// Sets the value without telling the listeners (a linked scroll view moved).
    void setValueWithoutNotify(float value);
    /// 0..1 of the track.
    float size() const { return size_; }
    /// The share (0..1) of the track the handle covers: what is visible of what can scroll.
    void setSize(float size);

    void start() override;
    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

  private:
    struct Track {
        float start = 0.0f, length = 0.0f;
    };
    Track track() const;
    float alongTrack(Vec2 screenPx) const;
    float handleCentre(const Track& t) const;
    void moveHandleCentreTo(float centre);
    void set(float value, bool notify);
    void place();

    float value_ = 0.0f, size_ = 0.2f;
    float grabOffset_ = 0.0f;  // where the handle was grabbed, from its centre
};

}  // namespace eng
