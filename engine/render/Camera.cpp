/*
 * Fits the design-shaped view into the window and converts points between pixels and world units.
 * setScreenSize settles the viewport, and both conversions take their scale and centre from it, so
 * a point converted before a resize no longer matches.
 */
#include "engine/render/Camera.h"

namespace eng {

Camera& Camera::main() {
    static Camera camera;
    return camera;
}

void Camera::setScreenSize(int widthPx, int heightPx) {
    screenW_ = widthPx > 0 ? widthPx : 1;
    screenH_ = heightPx > 0 ? heightPx : 1;
    float w = float(screenW_), h = float(screenH_);
    float designAspect = kDesignWidth / kDesignHeight;
    if (w / h >= designAspect) {
        viewport_ = {0.0f, 0.0f, w, h};
    } else {
        // A 1000 x 1000 window gives vh = 562.5, with bars of 218.75 above and below.
        float vh = w / designAspect;
        viewport_ = {0.0f, (h - vh) * 0.5f, w, vh};
    }
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    float ppu = pixelsPerUnit();
    float cx = viewport_.x + viewport_.w * 0.5f, cy = viewport_.y + viewport_.h * 0.5f;
    // With z at -10, a depth of 10 lands on the plane z = 0.
    return {(screen.x - cx) / ppu, (screen.y - cy) / ppu, z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    float ppu = pixelsPerUnit();
    float cx = viewport_.x + viewport_.w * 0.5f, cy = viewport_.y + viewport_.h * 0.5f;
    return {cx + world.x * ppu, cy + world.y * ppu, world.z - z};
}

Vec2 Camera::worldToRenderPixel(Vec2 world) const {
    Vec3 s = worldToScreenPoint({world.x, world.y, 0.0f});
    return {s.x, float(screenH_) - s.y};
}

}  // namespace eng
