#pragma once
// A horizontal slider. Its rectangle is the Graphic on its own object (the track); a press or a
// drag sets the value from where the pointer is along it. The fill and the handle are children of
// the slider: the handle sits at the value, the fill shows the part up to it (as a fill amount
// when the fill image has a fill method, otherwise as its width from the track's left edge).
// The handle takes the pointer for the slider, so it can be grabbed wherever it sits.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Image;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
  public:
    Ref<Image> fillImage;
    Ref<GameObject> handle;
    /// Called with the new value whenever the value changes, except by setValueWithoutNotify.
    UiEvent<float> onValueChanged;
    /// Rounds the value to whole numbers (a slider of steps).
    bool wholeNumbers = false;

    /// The range the value moves in.
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets the range (typically 0..1) and keeps the value inside it.
    void setRange(float minValue, float maxValue);
    /// Between minValue and maxValue.
    float value() const { return value_; }
    /// Sets the value, clamped to the range, and tells the listeners when it changed.
    void setValue(float value);
    /// Sets the value without telling the listeners (loading a saved setting).
    void setValueWithoutNotify(float value);
    /// The value as 0..1 of the range.
    float normalizedValue() const;

    void start() override;
    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

  private:
    void set(float value, bool notify);
    void setFromPointer(Vec2 screenPx);
    void place();

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
};

}  // namespace eng
