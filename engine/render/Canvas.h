#pragma once
// The root of the user interface: children are laid out in canvas units (1920 x 1080 design size,
// origin at the centre, y up), 75 canvas units to a world unit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Component {
  public:
    /// The placement a canvas gives its object as it wakes: at the origin, 1/75 scale.
    static Affine rootMatrix();
    void awake() override;
};

/// Children are drawn and hit only inside this object's rectangle (a scroll view's viewport).
/// The rectangle is that of a Graphic on the same object when there is one (so the viewport's
/// backdrop and the clip never disagree), otherwise the fields below. Clipping is axis-aligned:
/// a rotated mask clips to its bounding box on screen. Nested masks clip to their overlap.
class RectMask2D : public Component {
  public:
    /// Width and height in the object's local units, around its pivot (without a Graphic).
    float width = 100.0f, height = 100.0f;
    float pivotX = 0.5f, pivotY = 0.5f;
    /// The clipping rectangle in local units (lower-left corner and size).
    Rect localRect() const;
    /// Is the world point inside the mask?
    bool containsWorldPoint(float x, float y) const;
};

}  // namespace eng
