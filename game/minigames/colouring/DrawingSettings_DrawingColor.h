#pragma once
// The colouring book's palette: the eleven pen colours, the eraser (a wide white) and the partial
// eraser (white at the width in use), the width, and the see-through amount every colour gets.
// The pens and pencils are bound to these; the colour and width are shared by every picture.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Drawable_DrawingColor;

class DrawingSettings_DrawingColor : public eng::Component {
  public:
    bool isCursorOverUI = false;
    /// Alpha of every palette colour.
    float Transparency = 1.0f;
    std::vector<eng::Ref<Drawable_DrawingColor>> drawables;

    void SetMarkerColour(eng::Color new_color);
    void SetMarkerWidth(int new_width);
    void SetMarkerWidth(float new_width);
    void SetTransparency(float amount);
    void IsColor(bool value);
    /// Leaves colour mode and asks every picture to recount its pixels.
    void SetPattern(int pattern);

    void SetMarkerRed();
    void SetMarkerCgreen();
    void SetMarkerLightBlue();
    void SetMarkerGreen();
    void SetMarkerBlue();
    void SetMarkerpurple();
    void SetMarkerMagenta();
    void SetMarkerOrange();
    void SetMarkerLightOrange();
    void SetMarkeryellow();
    void SetMarkerskyblue();
    /// White at width 16; sticker mode ends.
    void SetEraser();
    /// White at the width in use.
    void PartialSetEraser();

  private:
    /// A palette colour at the palette's see-through amount.
    void setPaletteColour(eng::Color colour);
};

}  // namespace game
