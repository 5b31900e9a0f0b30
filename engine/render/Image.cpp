#include "engine/render/Image.h"

#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Where a ray from the centre at this angle leaves the rectangle, as fractions (y up). Angles
// are measured on the rectangle squashed to a square, so a quarter fill is always a quadrant.
Vec2 edgePoint(float degrees) {
    float dx = std::cos(degrees * kDegToRad), dy = std::sin(degrees * kDegToRad);
    float reach = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / reach, 0.5f + 0.5f * dy / reach};
}

int quad(Vec2 (&p)[8], float x0, float y0, float x1, float y1) {
    p[0] = {x0, y1}, p[1] = {x1, y1}, p[2] = {x1, y0}, p[3] = {x0, y0};
    return 4;
}

int radial(Vec2 (&p)[8], int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = 360.0f * amount;
    int n = 0;
    p[n++] = {0.5f, 0.5f};
    p[n++] = edgePoint(start);
    // Corners sit at 45 degrees past each start; walk them in the fill's direction.
    for (float corner = 45.0f; corner < sweep; corner += 90.0f)
        p[n++] = edgePoint(start + dir * corner);
    p[n++] = edgePoint(start + dir * sweep);
    return n;
}

}  // namespace

Rect Image::spriteRect() const {
    Rect r = localRect();
    Vec2 native = sprite.nativeSize();
    if (!preserveAspect || !(native.x > 0.0f) || !(native.y > 0.0f) || r.w == 0.0f || r.h == 0.0f)
        return r;
    float scale = std::min(std::fabs(r.w) / native.x, std::fabs(r.h) / native.y);
    float w = std::copysign(native.x * scale, r.w), h = std::copysign(native.y * scale, r.h);
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

int Image::fillShape(Vec2 (&points)[8]) const {
    float amount = clamp01(fillAmount);
    if (fillMethod != FillMethod::None && amount <= 0.0f) return 0;
    switch (fillMethod) {
        case FillMethod::None:
            return quad(points, 0.0f, 0.0f, 1.0f, 1.0f);
        case FillMethod::Horizontal:
            return fillOrigin == 1 ? quad(points, 1.0f - amount, 0.0f, 1.0f, 1.0f)
                                   : quad(points, 0.0f, 0.0f, amount, 1.0f);
        case FillMethod::Vertical:
            return fillOrigin == 1 ? quad(points, 0.0f, 1.0f - amount, 1.0f, 1.0f)
                                   : quad(points, 0.0f, 0.0f, 1.0f, amount);
        case FillMethod::Radial360:
            return radial(points, fillOrigin, fillClockwise, amount);
    }
    return 0;
}

void Image::draw(Renderer& renderer) {
    Vec2 points[8];
    int count =
        fillMethod == FillMethod::None ? quad(points, 0.0f, 0.0f, 1.0f, 1.0f) : fillShape(points);
    if (count == 0) return;
    renderer.drawSpriteFan(sprite, renderer.objectToWorld(*this), spriteRect(), points, count,
                           color, &texture_);
}

}  // namespace eng
