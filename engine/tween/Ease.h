#pragma once
// Easing curves: each maps the linear progress of a tween, 0..1, to the eased progress. Every
// curve starts at exactly 0 and ends at exactly 1; Back and Elastic overshoot in between.
#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

/// Eased progress of linear progress t (0..1, clamped); 0 maps to 0 and 1 to 1 exactly.
float applyEase(Ease ease, float t);

}  // namespace eng
