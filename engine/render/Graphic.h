#pragma once
// Anything drawn: a rectangle of size w x h in its object's local units around a pivot, with a
// colour. The renderer draws graphics in hierarchy order (depth first, sibling order); the event
// system hits the topmost one whose raycastTarget is on.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Renderer;

class Graphic : public Component {
  public:
    static constexpr bool kDrawn = true;
    Color color{};
    /// Width and height in the object's local units (canvas units under the canvas).
    Vec2 size{100.0f, 100.0f};
    /// 0..1 in each axis; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Takes pointer input (the event system hits it).
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    /// The local rectangle (lower-left corner and size).
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// Is the world point inside the drawn rectangle?
    bool containsWorldPoint(Vec2 world) const;

    /// The local rectangle the drawing stays inside, so the renderer can skip it when it is off
    /// screen; none for a graphic that may draw outside its rectangle.
    virtual std::optional<Rect> drawnBounds() const { return localRect(); }
    /// Draws itself; called only while active and enabled.
    virtual void draw(Renderer& renderer) = 0;
};

}  // namespace eng
