#pragma once
// Rasterised sprites, keyed by drawing and pixel size.
#include <SDL.h>

namespace eng {

struct SpriteAsset;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// The texture of a drawing at this pixel size, rasterised on first use.
    SDL_Texture* get(const SpriteAsset& asset, int widthPx, int heightPx);

private:
    SDL_Renderer* renderer_;
};

}  // namespace eng
