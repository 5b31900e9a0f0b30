/*
 * Rasterises a sprite's SVG text through SDL_image, copies it onto a surface of exactly the
 * requested size and returns the rows tightly packed. Any failure gives an empty vector, as does a
 * placeholder sprite, whose SVG text is empty.
 */
#include "engine/render/SpritePixels.h"

#include <SDL_image.h>

#include <cstring>

namespace eng {

std::vector<std::uint32_t> spritePixels(const Sprite& sprite, int w, int h) {
    const SpriteAsset* asset = sprite.asset();
    if (!asset || asset->svgText.empty() || w <= 0 || h <= 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "drawing '%s' has nothing to rasterise",
                     sprite.path().c_str());
        return {};
    }
    // The stream reads the asset's text in place, so the sprite must stay alive until it is
    // closed. The SVG loader leaves closing to the caller.
    SDL_RWops* rw = SDL_RWFromConstMem(asset->svgText.data(), int(asset->svgText.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* exact =
        raw ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!exact) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "drawing '%s' does not rasterise (%s)",
                     asset->path.c_str(), SDL_GetError());
        if (raw) SDL_FreeSurface(raw);
        return {};
    }
    // The rasteriser may round its size by a pixel; the pixels are always the size asked for.
    SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
    // With blending off, alpha is copied as it is. A raster a pixel short leaves a transparent
    // edge; one too large is clipped.
    SDL_BlitSurface(raw, nullptr, exact, nullptr);
    SDL_FreeSurface(raw);
    std::vector<std::uint32_t> pixels(size_t(w) * size_t(h));
    // Copied row by row because a surface's pitch may be larger than w * 4 bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(
            &pixels[size_t(y) * size_t(w)],
            static_cast<const std::uint8_t*>(exact->pixels) + size_t(y) * size_t(exact->pitch),
            size_t(w) * 4);
    SDL_FreeSurface(exact);
    return pixels;
}

}  // namespace eng
