#pragma once
// A line (or lines) of text in the game's rounded font, centred in its rectangle by default.
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/TextStyle.h"

namespace eng {

class Text : public Graphic {
  public:
    using Align = TextAlign;

    std::string text;
    /// Canvas units from the top of the tallest letter to the bottom of the lowest.
    float fontSize = 48.0f;
    bool bold = true;
    Align align = Align::Center;
    /// Outline width in canvas units (0: none) and colour.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::hex(0x5B3A5E);

    Text() { raycastTarget = false; }
    /// How the text looks, as the renderer takes it.
    TextStyle style() const { return {fontSize, bold, align, color, outlineWidth, outlineColor}; }
    /// None: a long line runs past its rectangle.
    std::optional<Rect> drawnBounds() const override { return std::nullopt; }
    void draw(Renderer& renderer) override;
};

}  // namespace eng
