#pragma once
// How a surface grips and bounces. Set on a collider, or on a body for all of its colliders; a
// collider's own material wins. Where two surfaces meet, the grippier friction and the bouncier
// bounciness of the two count.
namespace eng {

struct PhysicsMaterial2D {
    /// 0 is ice, 1 is rubber; 0.4 is a typical surface.
    float friction = 0.4f;
    /// Share of the speed kept when bouncing off: 0 does not bounce, 0.8 is a lively ball.
    float bounciness = 0.0f;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace eng
