#pragma once
// A graphic that shows a PixelCanvas stretched over its rectangle. Several may show one canvas
// (a page and its thumbnail); whichever draws first brings the texture up to date.
#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/PixelCanvas.h"

namespace eng {

class PixelImage : public Graphic {
  public:
    std::shared_ptr<PixelCanvas> canvas;

    /// A point of the rectangle (local units) as a pixel of the canvas (rows from the top),
    /// outside the canvas when the point is outside the rectangle.
    Vec2 localToPixel(Vec2 local) const;
    /// Draws the canvas over the rectangle, sending it what changed first.
    void draw(Renderer& renderer) override;
};

}  // namespace eng
