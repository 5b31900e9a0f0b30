/*
 * Shows a shared canvas over the graphic's rectangle and turns local points into its pixels.
 */
#include "engine/render/PixelImage.h"

#include "engine/render/Renderer.h"

namespace eng {

Vec2 PixelImage::localToPixel(Vec2 local) const {
    if (!canvas) return {-1.0f, -1.0f};
    Rect r = localRect();
    // Local y grows upward while rows count downward, so the top edge gives row 0.
    return {(local.x - r.x) / r.w * float(canvas->width()),
            (r.y + r.h - local.y) / r.h * float(canvas->height())};
}

void PixelImage::draw(Renderer& renderer) {
    if (!canvas) return;
    if (SDL_Texture* texture = canvas->texture(renderer.sdl()))
        renderer.drawTexture(texture, renderer.objectToWorld(*this), localRect(), color);
}

}  // namespace eng
