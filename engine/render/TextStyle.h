#pragma once
// How a run of text looks: what Text holds besides the words, so overlays can draw text too.
#include "engine/core/Math.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// Local units from the top of the tallest letter to the bottom of the lowest.
    float fontSize = 48.0f;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    Color color{};
    /// Local units (0: none).
    float outlineWidth = 0.0f;
    Color outlineColor = Color::hex(0x5B3A5E);
};

}  // namespace eng
