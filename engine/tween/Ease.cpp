/*
 * Maps linear progress to eased progress through a table of stateless functions indexed by the
 * numeric value of Ease. applyEase handles both ends before the lookup, so the table's curves are
 * called with t strictly between 0 and 1. Adding a curve means adding an enum value and a table
 * entry at the same position.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %
// Each half of the in-out curve is drawn at half height, where plain kBack would overshoot by
// about 5 %; the larger constant brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;  // three swings per unit
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas that meet at height 1, each with a higher lowest point. Since n = d * d, the
// first reaches 1 at t = 1 / d; the second starts there with u = -0.5 / d, giving 0.25 + 0.75 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float top) { return n * u * u + top; };
    if (t < 1.0f / d) return arc(t, 0.0f);
    if (t < 2.0f / d) return arc(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
    return arc(t - 2.625f / d, 0.984375f);
}

// In and out halves of a power curve, so every polynomial ease is one line.
float inPow(float t, int n) {
    return std::pow(t, float(n));
}
float outPow(float t, int n) {
    return 1.0f - std::pow(1.0f - t, float(n));
}
// The factor makes the halves meet in the middle: for n = 2 and t = 0.5 the first gives 2 * 0.25 =
// 0.5 and the second 1 - 1 / 2 = 0.5.
float inOutPow(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, float(n - 1)) * std::pow(t, float(n))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, float(n)) / 2.0f;
}

using Curve = float (*)(float);

// Indexed by Ease; the order must match the enum.
constexpr std::array<Curve, size_t(Ease::Count)> kCurves = {
    [](float t) { return t; },
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return std::sin(t * kPi / 2.0f); },
    [](float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; },
    [](float t) { return inPow(t, 2); },
    [](float t) { return outPow(t, 2); },
    [](float t) { return inOutPow(t, 2); },
    [](float t) { return inPow(t, 3); },
    [](float t) { return outPow(t, 3); },
    [](float t) { return inOutPow(t, 3); },
    [](float t) { return inPow(t, 4); },
    [](float t) { return outPow(t, 4); },
    [](float t) { return inOutPow(t, 4); },
    [](float t) { return inPow(t, 5); },
    [](float t) { return outPow(t, 5); },
    [](float t) { return inOutPow(t, 5); },
    [](float t) { return std::pow(2.0f, 10.0f * t - 10.0f); },
    [](float t) { return 1.0f - std::pow(2.0f, -10.0f * t); },
    [](float t) {
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); },
    [](float t) {
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    },
    [](float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; },
    [](float t) {
        float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    },
    [](float t) {
        constexpr float c = kBackInOut;
        if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
        // u runs from -1 to 0 over the second half, so the curve settles on 1 at the end.
        float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    },
    [](float t) {
        // The phase makes the sine -1 at t = 1, where the growing envelope reaches 1, so the
        // swings end at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    },
    [](float t) {
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    },
    [](float t) {
        // Both halves share this sine; the envelope grows to 1 at the middle and then decays.
        float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
    },
    [](float t) { return 1.0f - outBounce(1.0f - t); },
    [](float t) { return outBounce(t); },
    [](float t) {
        // Squeezes a mirrored bounce into the first half and a plain one into the second. At t =
        // 0.25, outBounce(0.5) is 0.765625, giving about 0.117.
        return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    },
};

}  // namespace

// A NaN t fails the comparison below and yields 0.
float applyEase(Ease ease, float t) {
    // The ends are pinned, so a tween always lands exactly on its end values (the exponential
    // and elastic formulas miss 0 and 1 by a hair).
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // An index outside the table, Ease::Count included, falls back to linear progress.
    size_t i = size_t(ease);
    return i < kCurves.size() ? kCurves[i](t) : t;
}

}  // namespace eng
