#include "engine/render/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace eng {

void Canvas::awake() {
    float s = 1.0f / Camera::kCanvasUnitsPerWorldUnit;
    transform().setLocalScale({s, s, 1.0f});
    transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

bool RectMask2D::containsWorldPoint(float x, float y) const {
    Vec2 local = transform().localToWorld().inverse().apply({x, y});
    Rect r{-pivotX * width, -pivotY * height, width, height};
    return r.contains(local);
}

}  // namespace eng
