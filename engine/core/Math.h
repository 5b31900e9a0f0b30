/*
 * Vectors, colours, rectangles and 2D transforms, with the arithmetic to combine, interpolate and
 * invert them. Operations return new values and change nothing in place. Affine is built from a
 * position, an angle and a scale, chained by multiplication, and can be read back as an angle and
 * a scale.
 */
#pragma once
// Small value types shared by every engine module.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0.0f, y = 0.0f;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Colour with channels 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
    /// From 0xRRGGBB and an alpha 0..1.
    static Color hex(unsigned rgb, float alpha = 1.0f) {
        // Bits above the low 24 are ignored; 0xFF8000 gives r 1, g 128/255 (about 0.5) and b 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
};

/// Axis-aligned rectangle: x, y is the lower-left corner (y up).
struct Rect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// t is not clamped: lerp(2, 6, 1.5) gives 8, past b.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

/// 2D affine transform: world = M * local. Columns (a, b) and (c, d), translation (tx, ty).
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    // Scales, then rotates, then moves: with t (10, 0), 90 degrees and s (2, 1), the point (1, 0)
    // becomes (2, 0), then (0, 2), then (10, 2).
    static Affine trs(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand transform applies first, so a parent's matrix goes on the left of its
    // child's.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine inverse() const {
        float det = a * d - b * c;
        // A zero scale on either axis cannot be undone; the identity is returned instead.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    float rotationDegrees() const { return std::atan2(b, a) / kDegToRad; }
    Vec2 scale() const {
        float det = a * d - b * c;
        float sx = std::sqrt(a * a + b * b);
        // x is never negative, so a mirror shows up in y: an unrotated scale of (-2, 3) reads back
        // as (2, -3), paired with a half turn from rotationDegrees.
        return {sx, sx > 0.0f ? det / sx : std::sqrt(c * c + d * d)};
    }
};

}  // namespace eng
