// Skeleton so every module links; the drawing itself lands with the render module.
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/TextureCache.h"

namespace eng {

SDL_Texture* TextureCache::get(const SpriteAsset&, int, int) { return nullptr; }

Renderer::Renderer(SDL_Window* window, bool vsync) {
    renderer_ = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    textures_ = std::make_unique<TextureCache>(renderer_);
}

Renderer::Renderer(int widthPx, int heightPx) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    textures_ = std::make_unique<TextureCache>(renderer_);
}

Renderer::~Renderer() {
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::renderFrame() {}
bool Renderer::saveScreenshot(const std::string&) { return false; }
void Renderer::drawSprite(const Sprite&, const Affine&, Vec2, Vec2, Color) {}
void Renderer::collectLoadWork(Scene&, std::vector<std::function<void()>>&) {}

void Image::draw(Renderer& renderer) {
    renderer.drawSprite(sprite, transform().localToWorld(), size, pivot, color);
}
void Text::draw(Renderer&) {}

}  // namespace eng
