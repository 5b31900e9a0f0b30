#pragma once
// Draws the active and persistent scenes in hierarchy order with one SDL renderer: a window's,
// or a software renderer on an offscreen surface when headless. Also a Subsystem: it rasterises
// the art of a scene that loads in the background, as load work.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Sprite.h"

namespace eng {

class TextureCache;

class Renderer : public Subsystem {
public:
    /// Draws into a window (owns nothing of it) ...
    explicit Renderer(SDL_Window* window, bool vsync);
    /// ... or, headless, into an offscreen surface of this many pixels.
    Renderer(int widthPx, int heightPx);
    ~Renderer() override;

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return *textures_; }
    bool ok() const { return renderer_ != nullptr; }

    /// Draws one frame of every active graphic and presents it.
    void renderFrame();
    /// Saves what was last drawn as a PNG; false (and a log line) on failure.
    bool saveScreenshot(const std::string& pngPath);

    /// Draws a sprite in a rectangle of size w x h around pivot, placed by a local-to-world
    /// transform, tinted by colour. Used by graphics as they draw.
    void drawSprite(const Sprite& sprite, const Affine& toWorld, Vec2 size, Vec2 pivot, Color color);

    void collectLoadWork(Scene& scene, std::vector<std::function<void()>>& steps) override;

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    std::unique_ptr<TextureCache> textures_;
};

}  // namespace eng
