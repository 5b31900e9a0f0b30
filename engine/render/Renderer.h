#pragma once
// Draws the active and then the persistent scene in hierarchy order (depth first, sibling order)
// with one SDL renderer: a window's, or a software renderer on an offscreen surface when headless;
// then the overlays (toasts) over everything. Everything is drawn as textured triangles placed by
// each object's local-to-world affine, so any rotation, scale or mirror shows as it should.
// Also a Subsystem: it rasterises the art of a scene that loads in the background, as load work.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"
#include "engine/render/TextureCache.h"

namespace eng {

class Component;
class Engine;
class GameObject;
class Graphic;
class TextCache;

class Renderer : public Subsystem {
  public:
    static constexpr int kHeadlessWidth = 1920, kHeadlessHeight = 1080;

    /// Draws into a window (owns nothing of it); falls back to software when there is no GPU.
    explicit Renderer(SDL_Window* window, bool vsync);
    /// ... or, headless, into an offscreen surface of this many pixels.
    explicit Renderer(int widthPx = kHeadlessWidth, int heightPx = kHeadlessHeight);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The SDL renderer everything is drawn with (null when it could not be made).
    SDL_Renderer* sdl() const { return renderer_; }
    /// Sprite rasters; the game sets its disk folder here once at start.
    TextureCache& textures() { return *textures_; }
    /// Rendered text blocks.
    TextCache& texts() { return *texts_; }
    /// Is there a renderer to draw with?
    bool ok() const { return renderer_ != nullptr; }

    /// Bars around the canvas on screens narrower than 16:9, and the canvas's own backdrop.
    Color letterboxColor = Color::hex(0x2E1F30);
    Color backgroundColor = Color::hex(0xFBF5FC);

    /// Draws one frame of every active graphic, then the overlays, and presents it.
    void renderFrame();
    /// Milliseconds the last renderFrame spent presenting (waiting for the display included).
    double lastPresentMs() const { return presentMs_; }
    /// Saves what was last drawn as a PNG (the output's size); false (and a log line) on failure.
    bool saveScreenshot(const std::string& pngPath);
    /// What was last drawn, copied into a new RGBA32 surface of the output's size for the caller
    /// to free (and to encode on any thread); null (and a log line) when it cannot be read.
    SDL_Surface* captureFrame();

    /// One textured (or plain, texture null) triangle list handed to SDL.
    struct DrawCall {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;  // empty: the vertices in threes
    };
    /// While set, each draw is also appended here, so a benchmark can draw the same frame with
    /// SDL alone; null stops it.
    void recordDraws(std::vector<DrawCall>* calls) { recorded_ = calls; }
    /// Frames drawn so far.
    int frameCount() const { return frames_; }

    /// Adds a drawing done after the scenes, over everything (toasts); returns its id.
    int addOverlay(std::function<void(Renderer&)> draw);
    /// Removes an overlay; safe from inside an overlay.
    void removeOverlay(int id);

    /// The local-to-world affine of a component's object: the one the frame walk computed while
    /// the object draws, otherwise worked out from its transform.
    Affine objectToWorld(const Component& component) const;
    /// World units to output pixels (from the top-left) for the current screen size.
    static Affine worldToPixel();

    /// Draws a sprite in a rectangle of size w x h (local units) around pivot, placed by a
    /// local-to-world transform, tinted by colour. No sprite: a plain rectangle in the colour.
    void drawSprite(const Sprite& sprite, const Affine& toWorld, Vec2 size, Vec2 pivot,
                    Color color);
    /// Draws part of a sprite laid over the local rectangle: a fan of up to kMaxFan points given
    /// as fractions of the rectangle (0..1, y up) from the first point; the sprite's texture
    /// follows the points. No sprite: the fan in plain colour.
    /// A graphic drawn every frame passes its memo, which remembers its texture between frames.
    void drawSpriteFan(const Sprite& sprite, const Affine& toWorld, Rect local,
                       const Vec2* fractions, int count, Color color,
                       TextureCache::Memo* memo = nullptr);
    static constexpr int kMaxFan = 8;
    /// Draws a texture (owned by the caller) over a local rectangle, tinted by colour.
    void drawTexture(SDL_Texture* texture, const Affine& toWorld, Rect local, Color color);
    /// Fills a local rectangle with a colour.
    void fillRect(const Affine& toWorld, Rect local, Color color);
    /// Draws text (lines split on '\n') aligned in a local rectangle, centred in its height.
    void drawText(std::string_view text, const TextStyle& style, const Affine& toWorld, Rect local);

    /// One step per distinct (drawing, raster size) among the scene's images, active or not.
    void collectLoadWork(Scene& scene, std::vector<LoadStep>& steps) override;
    /// Frees the rasters that neither the new scene nor the kept objects use, and notes the
    /// scene's for prefetchScene.
    void onSceneActivated(Scene& scene) override;
    /// Makes the rasters the scene used last time ahead, on the texture cache's workers.
    void prefetchScene(const std::string& name) override;

  private:
    void forEachRaster(Scene& scene,
                       const std::function<void(const Sprite&, Vec2, bool)>& visit) const;
    std::vector<TextureCache::Raster> rastersOf(Scene& scene, bool shownOnly) const;
    void setUp();
    void drawFrame();
    /// Draws the engine's draw list, clipping below each mask.
    void drawTree(Engine& engine);
    /// Draws one graphic of an object, unless it is wholly outside the clip or shows nothing.
    void drawGraphic(Graphic& graphic, GameObject& object, const Affine& toWorld,
                     const SDL_Rect& clip);
    bool needsSplitting(const SDL_Vertex* vertices, int count) const;
    void drawSplit(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices,
                   int indexCount);
    void drawFan(SDL_Texture* texture, const Affine& toPixel, Rect local, const Vec2* fractions,
                 int count, Color color);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    Affine toPixel_;
    bool software_ = false;  // drawing on the CPU: large turned triangles are split
    std::vector<DrawCall>* recorded_ = nullptr;
    std::vector<SDL_Vertex> split_;  // reused for split triangles, so drawing does not allocate
    DrawList drawList_;
    struct OpenMask {
        uint32_t end;      // the first step the mask no longer clips
        SDL_Rect outside;  // the clip around the mask, back once it ends
    };
    std::vector<OpenMask> openMasks_;      // reused every frame, so drawing does not allocate
    const GameObject* drawing_ = nullptr;  // the object the frame walk is at
    Affine drawingToWorld_;
    std::map<int, std::function<void(Renderer&)>> overlays_;
    std::vector<int> overlaysRemoved_;  // while the overlays run
    bool inOverlays_ = false;
    int nextOverlay_ = 1;
    int frames_ = 0;
    double presentMs_ = 0.0;
};

}  // namespace eng
