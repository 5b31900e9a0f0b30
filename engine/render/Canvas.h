#pragma once
// The root of the user interface: children are laid out in canvas units (1920 x 1080 design size,
// origin at the centre, y up), 75 canvas units to a world unit.
#include "engine/core/Component.h"

namespace eng {

class Canvas : public Component {
public:
    void awake() override;
};

/// Children are drawn and hit only inside this object's rectangle (a scroll view's viewport).
class RectMask2D : public Component {
public:
    /// Width and height in the object's local units, around its pivot.
    float width = 100.0f, height = 100.0f;
    float pivotX = 0.5f, pivotY = 0.5f;
    /// Is the world point inside the mask?
    bool containsWorldPoint(float x, float y) const;
};

}  // namespace eng
