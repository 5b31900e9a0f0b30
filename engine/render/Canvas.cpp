/*
 * Sets the scale between canvas and world units at the root, and tests points against a mask's
 * rectangle.
 */
#include "engine/render/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

namespace eng {

Affine Canvas::rootMatrix() {
    float s = 1.0f / Camera::kCanvasUnitsPerWorldUnit;
    return Affine::trs({0.0f, 0.0f}, 0.0f, {s, s});
}

void Canvas::awake() {
    float s = 1.0f / Camera::kCanvasUnitsPerWorldUnit;
    transform().setLocalScale({s, s, 1.0f});
    transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

Rect RectMask2D::localRect() const {
    if (const Graphic* graphic = getComponent<Graphic>()) return graphic->localRect();
    return {-pivotX * width, -pivotY * height, width, height};
}

bool RectMask2D::containsWorldPoint(float x, float y) const {
    // The point is taken into local space, so the test follows a rotated mask exactly, not its
    // bounding box.
    Vec2 local = transform().localToWorld().inverse().apply({x, y});
    return localRect().contains(local);
}

}  // namespace eng
