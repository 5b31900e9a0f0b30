#pragma once
// The orthographic camera: centre at the world origin, half-height 7.2 world units, so the
// 1920 x 1080 canvas spans the view at 75 canvas units per world unit. Wider screens show more at
// the sides; narrower ones are letterboxed. Screen points are pixels from the bottom-left corner.
#include "engine/core/Math.h"

namespace eng {

class Camera {
  public:
    static constexpr float kHalfHeight = 7.2f;
    static constexpr float kCanvasUnitsPerWorldUnit = 75.0f;
    static constexpr float kDesignWidth = 1920.0f;
    static constexpr float kDesignHeight = 1080.0f;

    /// The camera of the running game.
    static Camera& main();

    /// Window size in pixels; sets the letterboxed viewport.
    void setScreenSize(int widthPx, int heightPx);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    /// The part of the window the game draws into, in pixels from the bottom-left.
    Rect viewport() const { return viewport_; }
    /// Pixels per world unit.
    float pixelsPerUnit() const { return viewport_.h / (2.0f * kHalfHeight); }
    /// Visible half-width in world units.
    float halfWidth() const { return viewport_.w / (2.0f * pixelsPerUnit()); }

    /// Screen pixels (z: depth in front of the camera) to a world point.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    /// World units to pixels from the top-left, as the renderer draws.
    Vec2 worldToRenderPixel(Vec2 world) const;

    /// The camera sits this far in front of the world plane.
    float z = -10.0f;

  private:
    int screenW_ = 1920, screenH_ = 1080;
    Rect viewport_{0.0f, 0.0f, 1920.0f, 1080.0f};
};

}  // namespace eng
