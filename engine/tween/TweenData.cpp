/*
 * Reads a tween's start value from its target and writes the value for a given progress back to
 * it, with one switch over the kinds for each direction. capture fills from and, for a path, the
 * offset and lead-in; apply then blends from and to, or walks the path, and stores nothing in the
 * tween. capture must come first and only once per tween, because it also turns a relative end
 * value into an absolute one. Passes and easing are settled by the caller, which hands in the
 * eased progress.
 */
#include "engine/tween/TweenData.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Exact at both ends (unlike a + (b - a) * t), so the last frame lands on the end value.
float mix(float a, float b, float t) {
    return (1.0f - t) * a + t * b;
}

Vec3 vec(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2]};
}
std::array<float, 4> channels(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
std::array<float, 4> channels(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Vec3 mix(const std::array<float, 4>& a, const std::array<float, 4>& b, float t) {
    return {mix(a[0], b[0], t), mix(a[1], b[1], t), mix(a[2], b[2], t)};
}

// How many of from/to a kind uses, and so which ones a relative end value offsets.
int channelCount(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::LocalMove:
        case TweenKind::Scale:
        case TweenKind::Jump:
            return 3;
        case TweenKind::Color:
            return 4;
        case TweenKind::MoveX:
        case TweenKind::MoveY:
        case TweenKind::LocalMoveX:
        case TweenKind::LocalMoveY:
        case TweenKind::RotateZ:
        case TweenKind::LocalRotateZ:
        case TweenKind::Fade:
        case TweenKind::FillAmount:
        // capture leaves the from of a value tween as it was set, but a relative one is still
        // offset here: from 5 with a to of 3 ends at 8.
        case TweenKind::Value:
            return 1;
        case TweenKind::PunchScale:  // a punch is an offset already
        case TweenKind::PunchPosition:
        case TweenKind::Path:
        case TweenKind::Callback:
            return 0;
    }
    return 0;
}

// The cast is not checked: a transform kind must have been created with a game object as its
// target, and null must not get here.
Transform& transformOf(Object* target) {
    return static_cast<GameObject*>(target)->transform();
}
Graphic& graphicOf(Object* target) {
    return *static_cast<Graphic*>(target);
}

}  // namespace

void TweenData::capture(Object* target) {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::Jump:
            from = channels(transformOf(target).position());
            break;
        case TweenKind::MoveX:
            from[0] = transformOf(target).position().x;
            break;
        case TweenKind::MoveY:
            from[0] = transformOf(target).position().y;
            break;
        case TweenKind::LocalMove:
        case TweenKind::PunchPosition:
            from = channels(transformOf(target).localPosition());
            break;
        case TweenKind::LocalMoveX:
            from[0] = transformOf(target).localPosition().x;
            break;
        case TweenKind::LocalMoveY:
            from[0] = transformOf(target).localPosition().y;
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            from = channels(transformOf(target).localScale());
            break;
        case TweenKind::RotateZ:
            from[0] = transformOf(target).rotationZ();
            break;
        case TweenKind::LocalRotateZ:
            from[0] = transformOf(target).localRotationZ();
            break;
        case TweenKind::Fade:
            from[0] = graphicOf(target).color.a;
            break;
        case TweenKind::Color:
            from = channels(graphicOf(target).color);
            break;
        case TweenKind::FillAmount:
            from[0] = static_cast<Image*>(target)->fillAmount;
            break;
        case TweenKind::Path: {
            Transform& t = transformOf(target);
            Vec3 start = pathOptions.local ? t.localPosition() : t.position();
            // The points of a relative path count from the start position, so apply adds the start
            // to each of them; an absolute path gets a zero offset.
            pathOffset = relative ? start : Vec3{};
            // The lead-in is measured in the path's own coordinates, so the offset is taken out
            // again; for a relative path that leaves the origin.
            if (pathOptions.fromCurrentPosition) lead = path->leadInFrom(start - pathOffset);
            break;
        }
        case TweenKind::Value:
        case TweenKind::Callback:
            break;
    }
    // This needs from to be filled in. With from 10 and a relative to of 5, to becomes 15; a
    // second capture would add the start again.
    if (relative)
        for (int i = 0; i < channelCount(kind); ++i) to[size_t(i)] += from[size_t(i)];
}

void TweenData::apply(Object* target, float eased, bool backward) {
    switch (kind) {
        case TweenKind::Move:
            transformOf(target).setPosition(mix(from, to, eased));
            break;
        case TweenKind::LocalMove:
            transformOf(target).setLocalPosition(mix(from, to, eased));
            break;
        case TweenKind::MoveX:
        case TweenKind::MoveY: {
            // Only the one axis, so an x and a y tween with different eases can run together.
            Transform& t = transformOf(target);
            Vec3 p = t.position();
            (kind == TweenKind::MoveX ? p.x : p.y) = mix(from[0], to[0], eased);
            t.setPosition(p);
            break;
        }
        case TweenKind::LocalMoveX:
        case TweenKind::LocalMoveY: {
            Transform& t = transformOf(target);
            Vec3 p = t.localPosition();
            (kind == TweenKind::LocalMoveX ? p.x : p.y) = mix(from[0], to[0], eased);
            t.setLocalPosition(p);
            break;
        }
        case TweenKind::Scale:
            transformOf(target).setLocalScale(mix(from, to, eased));
            break;
        case TweenKind::RotateZ:
            transformOf(target).setRotationZ(mix(from[0], to[0], eased));
            break;
        case TweenKind::LocalRotateZ:
            transformOf(target).setLocalRotationZ(mix(from[0], to[0], eased));
            break;
        case TweenKind::Fade:
            graphicOf(target).color.a = mix(from[0], to[0], eased);
            break;
        case TweenKind::Color: {
            Vec3 rgb = mix(from, to, eased);
            graphicOf(target).color = {rgb.x, rgb.y, rgb.z, mix(from[3], to[3], eased)};
            break;
        }
        case TweenKind::FillAmount:
            static_cast<Image*>(target)->fillAmount = mix(from[0], to[0], eased);
            break;
        case TweenKind::Jump: {
            // Each hop is a parabola over its share of the progress, peaking at jumpPower.
            Vec3 p = mix(from, to, eased);
            // With 2 jumps, eased 0.25 gives phase 0.5, the middle of the first hop. Eased 0.5
            // gives phase 1, whose fraction is 0, so the object touches the straight line between
            // hops.
            float phase = eased * float(jumps);
            float hop = phase - std::floor(phase);
            // hop * (1 - hop) peaks at a quarter, so the factor 4 makes the peak jumpPower. From
            // eased 1 on nothing is added, which lands it on the end value.
            if (eased < 1.0f) p.y += jumpPower * 4.0f * hop * (1.0f - hop);
            transformOf(target).setPosition(p);
            break;
        }
        case TweenKind::PunchScale:
        case TweenKind::PunchPosition: {
            // Swings out towards the punch and back past the start (scaled by elasticity),
            // dying away to exactly the start value.
            float wave = std::sin(kPi * float(swings) * eased);
            if (wave < 0.0f) wave *= elasticity;
            float strength = eased < 1.0f ? (1.0f - eased) * wave : 0.0f;
            // to holds the punch offset here, not an end value. With 2 swings, elasticity 1, a
            // start of 1 and a punch of 0.4, eased 0.25 gives 1.3 (strength 0.75) and eased 0.75
            // gives 0.9 (strength -0.25).
            Vec3 p = vec(from) + vec(to) * strength;
            Transform& t = transformOf(target);
            kind == TweenKind::PunchScale ? t.setLocalScale(p) : t.setLocalPosition(p);
            break;
        }
        case TweenKind::Value:
            if (onValue) onValue(mix(from[0], to[0], eased));
            break;
        case TweenKind::Path: {
            Vec3 tangent;
            bool orient = pathOptions.orientToPath;
            // Progress is a share of the length and not of the number of points, so a linear ease
            // moves at constant speed.
            Vec3 p = path->pointAtDistance(eased * path->length(lead), orient ? &tangent : nullptr,
                                           lead) +
                     pathOffset;
            Transform& t = transformOf(target);
            pathOptions.local ? t.setLocalPosition(p) : t.setPosition(p);
            // A tangent of almost no length has no direction, so the rotation stays as it was.
            if (orient && tangent.xy().length() > 1e-6f) {
                // With no offset, a tangent along +y gives 90 degrees; a backward pass makes that
                // 270, so the object faces the way it moves.
                float degrees = std::atan2(tangent.y, tangent.x) / kDegToRad +
                                pathOptions.orientOffsetDegrees + (backward ? 180.0f : 0.0f);
                pathOptions.local ? t.setLocalRotationZ(degrees) : t.setRotationZ(degrees);
            }
            break;
        }
        case TweenKind::Callback:
            break;
    }
}

}  // namespace eng
