/*
 * Draws the scene through SDL and works out which textures a scene needs. A frame refreshes the
 * camera mapping, clears the output, walks the draw list while narrowing the clip for masks, and
 * then runs the overlays. Each graphic's draw calls back into the draw functions here, which end
 * in drawFan as triangles in render pixels, using the toPixel_ set at the start of the frame. The
 * loading side walks a scene's objects instead, measures each sprite in pixels, and uses those
 * sizes to queue rasters before the scene shows and to free unwanted ones once it is active.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/SdlColor.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

Affine childToWorld(const Affine& parentToWorld, const Transform& t) {
    return parentToWorld * t.localMatrix();
}

// Pixels a local rectangle covers along its own axes, whatever the rotation.
Vec2 pixelSize(const Affine& toPixel, Rect local) {
    // The images of the two unit axes are (a, b) and (c, d), so their lengths are the scales. With
    // a = 0 and b = 2 (a quarter turn at double size) a width of 50 still gives 100 pixels.
    return {local.w * std::sqrt(toPixel.a * toPixel.a + toPixel.b * toPixel.b),
            local.h * std::sqrt(toPixel.c * toPixel.c + toPixel.d * toPixel.d)};
}

// The corners' extent on screen, unrounded.
struct Extent {
    // Starts inside out, so the first corner sets all four sides.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
};

Extent extentOf(const Affine& toPixel, Rect local) {
    Extent e;
    for (Vec2 corner :
         {Vec2{local.x, local.y}, Vec2{local.x + local.w, local.y},
          Vec2{local.x, local.y + local.h}, Vec2{local.x + local.w, local.y + local.h}}) {
        Vec2 p = toPixel.apply(corner);
        e.minX = std::min(e.minX, p.x), e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y), e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

// The edges are rounded, not the width, so rectangles that share an edge still meet without a gap.
// An extent from 10.4 to 20.6 gives x = 10 and a width of 21 - 10 = 11.
SDL_Rect pixelBounds(const Extent& e) {
    int x0 = int(std::lround(e.minX)), y0 = int(std::lround(e.minY));
    return {x0, y0, int(std::lround(e.maxX)) - x0, int(std::lround(e.maxY)) - y0};
}

SDL_Rect pixelBounds(const Affine& toPixel, Rect local) {
    return pixelBounds(extentOf(toPixel, local));
}

// Wholly outside the clip; a rectangle touching its edge, or without area, still counts as in.
bool outside(const SDL_Rect& r, const SDL_Rect& clip) {
    return r.x > clip.x + clip.w || r.y > clip.y + clip.h || r.x + r.w < clip.x ||
           r.y + r.h < clip.y;
}

// The same for a local rectangle placed by toPixel. Most drawings are well inside, which the
// unrounded corners show; only those near an edge are rounded as drawn.
bool outside(const Affine& toPixel, Rect local, const SDL_Rect& clip) {
    Extent e = extentOf(toPixel, local);
    // Rounding moves an edge by at most half a pixel, so the margin of one pixel ensures that
    // whatever passes here would also count as in after rounding.
    if (e.minX > float(clip.x) + 1.0f && e.minY > float(clip.y) + 1.0f &&
        e.maxX < float(clip.x + clip.w) - 1.0f && e.maxY < float(clip.y + clip.h) - 1.0f)
        return false;
    return outside(pixelBounds(e), clip);
}

void setDrawColor(SDL_Renderer* r, Color c) {
    SDL_Color s = toSdlColor(c);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
}

// The whole rectangle, corners in the order the software renderer recognises as a rectangle.
constexpr Vec2 kWholeRect[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};

}  // namespace

// Tries a hardware renderer first and a software one if that fails. Without a window, or when both
// fail, renderer_ stays null; setUp logs it and drawing does nothing.
Renderer::Renderer(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (window && !renderer_) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "no GPU renderer (%s); drawing in software",
                    SDL_GetError());
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    setUp();
}

// Draws offscreen into a surface of its own, at least 1 x 1, which captureFrame can copy without
// reading back from a window.
Renderer::Renderer(int widthPx, int heightPx) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, widthPx), std::max(1, heightPx), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    setUp();
}

void Renderer::setUp() {
    toPixel_ = worldToPixel();
    SDL_RendererInfo info{};
    // Asked of SDL rather than remembered from the constructor. drawFan uses the answer to decide
    // whether large textured triangles must be cut up.
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (renderer_)
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    else
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "no renderer; nothing will be drawn: %s",
                     SDL_GetError());
    // Both caches are made even when renderer_ is null, so the code using them needs no null check
    // of the pointers.
    textures_ = std::make_unique<TextureCache>(renderer_);
    texts_ = std::make_unique<TextCache>(renderer_);
}

Renderer::~Renderer() {
    // The order matters: textures belong to the renderer, so the caches go before it, and the
    // surface goes last because the software renderer draws into it.
    texts_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Samples the camera at the world origin and one unit along each axis; the differences are the
// columns of the matrix. If (0, 0) lands on (100, 300) and (1, 0) on (102, 300), then a = 2, b = 0
// and the offset is (100, 300). This holds only while the camera's mapping is affine.
Affine Renderer::worldToPixel() {
    const Camera& camera = Camera::main();
    Vec2 origin = camera.worldToRenderPixel({0.0f, 0.0f});
    Vec2 ex = camera.worldToRenderPixel({1.0f, 0.0f}) - origin;
    Vec2 ey = camera.worldToRenderPixel({0.0f, 1.0f}) - origin;
    return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
}

Affine Renderer::objectToWorld(const Component& component) const {
    // drawTree already worked out this object's matrix for the culling test, so a graphic drawing
    // itself gets it back without another walk up its parents.
    if (&component.gameObject() == drawing_) return drawingToWorld_;
    return component.transform().localToWorld();
}

void Renderer::renderFrame() {
    if (!renderer_) return;
    drawFrame();
    // Only the present is timed, including any wait for vsync; the time spent in drawFrame is not
    // in it.
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    presentMs_ = double(SDL_GetPerformanceCounter() - start) * 1000.0 /
                 double(SDL_GetPerformanceFrequency());
}

void Renderer::drawFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Camera& camera = Camera::main();
    // The camera must have the current output size before its mapping and viewport are read below,
    // so a resized window takes effect in this same frame.
    camera.setScreenSize(w, h);
    toPixel_ = worldToPixel();

    Rect vp = camera.viewport();
    // The viewport's y counts from the bottom of the screen and SDL's from the top. On a screen
    // 800 high, y = 20 and h = 700 give a top of 80.
    int top = int(std::lround(float(camera.screenHeight()) - vp.y - vp.h));
    SDL_Rect canvas{int(std::lround(vp.x)), top, int(std::lround(vp.w)), int(std::lround(vp.h))};
    bool bars = canvas.x > 0 || canvas.y > 0 || canvas.w < w || canvas.h < h;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // One clear when the canvas fills the screen: a full-screen fill costs as much as a clear.
    setDrawColor(renderer_, bars ? letterboxColor : backgroundColor);
    SDL_RenderClear(renderer_);
    if (bars) {
        setDrawColor(renderer_, backgroundColor);
        SDL_RenderFillRect(renderer_, &canvas);
    }
    // drawTree reads this back as its outermost clip, so the scene cannot draw onto the bars.
    SDL_RenderSetClipRect(renderer_, &canvas);

    if (Engine* engine = Engine::current()) {
        engine->lockTree();
        drawTree(*engine);
        engine->unlockTree();
        // From here on objectToWorld asks the transform again, so an overlay does not get a matrix
        // left over from the walk.
        drawing_ = nullptr;
    }

    // Overlays may cover the whole output, bars included. One that is removed by an overlay before
    // it in this loop is skipped, and the removals are carried out only after the loop, so the
    // container is not erased from while it is being walked.
    SDL_RenderSetClipRect(renderer_, nullptr);
    inOverlays_ = true;
    for (auto& [id, draw] : overlays_)
        if (std::find(overlaysRemoved_.begin(), overlaysRemoved_.end(), id) ==
            overlaysRemoved_.end())
            draw(*this);
    inOverlays_ = false;
    for (int id : overlaysRemoved_) overlays_.erase(id);
    overlaysRemoved_.clear();
    ++frames_;
}

namespace {
// The draw list is one array, but the objects and graphics it points at lie all over the heap;
// asking for a step's memory a few steps ahead keeps the walk from waiting on each of them.
constexpr uint32_t kPrefetchAhead = 8;

// Asks for the cache lines of an object's first bytes.
void prefetchBytes(const void* object, size_t bytes) {
    auto at = reinterpret_cast<uintptr_t>(object);
    // Starts at the multiple of 64 at or below the address, so an object beginning in the middle
    // of a line gets that line too. Address 100 with 40 bytes asks for the lines at 64 and 128.
    for (uintptr_t line = at & ~uintptr_t(63); line < at + bytes; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// What drawing a step reads: the object's placement and the graphic (most are images).
void prefetch(const DrawList::Step& step) {
    prefetchBytes(&step.object->transform(), sizeof(Transform));
    // The graphic may be smaller than an Image; a prefetch is only a hint and does not fault on
    // the bytes past it.
    if (step.graphic) prefetchBytes(step.graphic, sizeof(Image));
}
}  // namespace

// Walks the steps in drawing order. A step with a graphic is drawn; one without is a mask that
// covers the steps after it up to its end. Open masks form a stack, each entry holding the clip to
// return to, and the local clip always matches the one set in SDL.
void Renderer::drawTree(Engine& engine) {
    const std::vector<DrawList::Step>& steps = drawList_.steps(engine);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    openMasks_.clear();
    auto closeMasksEndingAt = [&](uint32_t i) {
        // Nested masks can end at the same step, hence the loop. If two end at 9, both are popped
        // there, and the clip left is the one from before the outer mask.
        while (!openMasks_.empty() && openMasks_.back().end <= i) {
            clip = openMasks_.back().outside;
            openMasks_.pop_back();
            SDL_RenderSetClipRect(renderer_, &clip);
        }
    };
    for (uint32_t i = 0, n = uint32_t(steps.size()); i < n;) {
        closeMasksEndingAt(i);
        if (i + kPrefetchAhead < n) prefetch(steps[i + kPrefetchAhead]);
        const DrawList::Step& step = steps[i];
        Affine toWorld = step.object->transform().localToWorld();
        if (step.graphic) {
            drawGraphic(*step.graphic, *step.object, toWorld, clip);
            ++i;
            continue;
        }
        // SDL clips to upright rectangles only, so a turned mask clips to the box around its
        // corners.
        SDL_Rect own = pixelBounds(toPixel_ * toWorld, step.mask->localRect()), inside;
        if (!SDL_IntersectRect(&clip, &own, &inside)) {
            i = step.end;  // nothing below the mask shows
            continue;
        }
        // The clip is saved before it is narrowed. Nested masks intersect: one covering x 50 to
        // 200 inside a clip of 0 to 100 leaves 50 to 100.
        openMasks_.push_back({step.end, clip});
        clip = inside;
        SDL_RenderSetClipRect(renderer_, &clip);
        ++i;
    }
    // This index is at or past every end, so masks that reach the end of the list are closed too
    // and SDL has the clip it had on entry.
    closeMasksEndingAt(~0u);
}

void Renderer::drawGraphic(Graphic& graphic, GameObject& object, const Affine& toWorld,
                           const SDL_Rect& clip) {
    // Written as "not greater than" so that an alpha that is not a number is skipped as well.
    if (!(graphic.color.a > 0.0f) || graphic.size.x == 0.0f || graphic.size.y == 0.0f) return;
    // A graphic that gives no bounds cannot be tested against the clip and is drawn.
    if (std::optional<Rect> bounds = graphic.drawnBounds();
        bounds && outside(toPixel_ * toWorld, *bounds, clip))
        return;
    // Set for each graphic: a graphic's draw may itself draw through the renderer.
    drawing_ = &object;
    drawingToWorld_ = toWorld;
    graphic.draw(*this);
}

// Turns points of a rectangle into a triangle fan in render pixels. The fractions run from 0 to 1
// from the local x, y corner and serve as both position and texture coordinate. Fewer than three
// points draw nothing, and points past kMaxFan are dropped. A null texture gives a plain fill in
// the tint.
void Renderer::drawFan(SDL_Texture* texture, const Affine& toPixel, Rect local,
                       const Vec2* fractions, int count, Color color) {
    if (!renderer_ || count < 3) return;
    count = std::min(count, kMaxFan);
    SDL_Color tint = toSdlColor(color);
    SDL_Vertex vertices[kMaxFan];
    int indices[3 * (kMaxFan - 2)];
    for (int i = 0; i < count; ++i) {
        Vec2 f = fractions[i];
        Vec2 p = toPixel.apply({local.x + f.x * local.w, local.y + f.y * local.h});
        // Texture rows count from the top while local y grows upward, so the second coordinate is
        // flipped: the point (0, 1) takes the texture's top left corner.
        vertices[i] = {{p.x, p.y}, tint, {f.x, 1.0f - f.y}};
    }
    // Each triangle starts at point 0: four points give 0 1 2 and 0 2 3, so count points make
    // count - 2 triangles. The points must go round a shape that can be seen whole from the first
    // one.
    for (int i = 1; i + 1 < count; ++i) {
        indices[3 * (i - 1)] = 0;
        indices[3 * (i - 1) + 1] = i;
        indices[3 * (i - 1) + 2] = i + 1;
    }
    if (software_ && texture && needsSplitting(vertices, count)) {
        drawSplit(texture, vertices, indices, 3 * (count - 2));
        return;
    }
    // The arrays are locals of this call, so the recording takes copies.
    if (recorded_)
        recorded_->push_back(
            {texture, {vertices, vertices + count}, {indices, indices + 3 * (count - 2)}});
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, 3 * (count - 2));
}

namespace {
// The software renderer's textured triangles fail (and can crash) when a turned triangle is
// large; below this size on screen they are drawn right.
constexpr float kLargestSoftwareTriangle = 256.0f;
// Each level halves a triangle's extent, so five levels bring anything up to 256 * 32 = 8192
// pixels under the limit, at a cost of at most 4^5 = 1024 pieces per triangle.
constexpr int kMostSplits = 5;

float extent(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    float x0 = std::min({a.position.x, b.position.x, c.position.x});
    float x1 = std::max({a.position.x, b.position.x, c.position.x});
    float y0 = std::min({a.position.y, b.position.y, c.position.y});
    float y1 = std::max({a.position.y, b.position.y, c.position.y});
    return std::max(x1 - x0, y1 - y0);
}

// The colour comes from a alone, which is enough because drawFan gives all vertices the same tint.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m = a;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    return m;
}
}  // namespace

bool Renderer::needsSplitting(const SDL_Vertex* v, int count) const {
    // An upright rectangle takes the renderer's fast path, which is right at any size; a mirrored
    // one (right to left) draws nothing there, so it goes as triangles.
    bool upright = count == 4 && v[0].position.y == v[1].position.y &&
                   v[1].position.x == v[2].position.x && v[2].position.y == v[3].position.y &&
                   v[1].position.x > v[0].position.x;
    if (upright) return false;
    // Goes through the same triangles as drawFan's indices; a single large one is enough, since
    // drawSplit leaves the small ones whole.
    for (int i = 1; i + 1 < count; ++i)
        if (extent(v[0], v[i], v[i + 1]) > kLargestSoftwareTriangle) return true;
    return false;
}

// Cuts each triangle into four at the midpoints of its edges until the pieces are small enough or
// the depth is used up. An extent of 600 becomes 300 and then 150, so that triangle ends as 16
// pieces. split_ is a member so that its memory is reused from call to call.
void Renderer::drawSplit(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices,
                         int indexCount) {
    split_.clear();
    auto divide = [this](auto&& self, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                         int depth) -> void {
        if (depth == kMostSplits || extent(a, b, c) <= kLargestSoftwareTriangle) {
            split_.insert(split_.end(), {a, b, c});
            return;
        }
        SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
        self(self, a, ab, ca, depth + 1);
        self(self, ab, b, bc, depth + 1);
        self(self, ca, bc, c, depth + 1);
        self(self, ab, bc, ca, depth + 1);
    };
    for (int i = 0; i + 2 < indexCount; i += 3)
        divide(divide, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], 0);
    // An empty index list, here and in the SDL call, means that each three vertices in a row are
    // one triangle.
    if (recorded_) recorded_->push_back({texture, split_, {}});
    SDL_RenderGeometry(renderer_, texture, split_.data(), int(split_.size()), nullptr, 0);
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& toWorld, Vec2 size, Vec2 pivot,
                          Color color) {
    // The pivot is a fraction of the size and lands on the local origin: a width of 100 with a
    // pivot of 0.5 spans -50 to 50.
    Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    drawSpriteFan(sprite, toWorld, local, kWholeRect, 4, color);
}

void Renderer::drawSpriteFan(const Sprite& sprite, const Affine& toWorld, Rect local,
                             const Vec2* fractions, int count, Color color,
                             TextureCache::Memo* memo) {
    if (!(color.a > 0.0f) || local.w == 0.0f || local.h == 0.0f) return;
    Affine toPixel = toPixel_ * toWorld;
    SDL_Texture* texture = nullptr;
    if (const SpriteAsset* asset = sprite.asset()) {
        // The texture is chosen by the size of the whole rectangle on screen, even when the fan
        // shows only a part of it. A sprite without an asset keeps the null texture and is filled
        // with plain colour.
        Vec2 px = pixelSize(toPixel, local);
        texture =
            memo ? textures_->get(sprite, px.x, px.y, *memo) : textures_->get(*asset, px.x, px.y);
    }
    drawFan(texture, toPixel, local, fractions, count, color);
}

void Renderer::drawTexture(SDL_Texture* texture, const Affine& toWorld, Rect local, Color color) {
    if (!(color.a > 0.0f)) return;
    drawFan(texture, toPixel_ * toWorld, local, kWholeRect, 4, color);
}

void Renderer::fillRect(const Affine& toWorld, Rect local, Color color) {
    drawTexture(nullptr, toWorld, local, color);
}

void Renderer::drawText(std::string_view text, const TextStyle& style, const Affine& toWorld,
                        Rect local) {
    if (!(style.color.a > 0.0f) || text.empty()) return;
    Affine toPixel = toPixel_ * toWorld;
    // The scale along the local y axis sets the font size in pixels, so text is rasterised for the
    // height it has on screen.
    float pxPerUnit = std::sqrt(toPixel.c * toPixel.c + toPixel.d * toPixel.d);
    TextCache::Block block = texts_->get(text, style, style.fontSize * pxPerUnit);
    if (!block.texture) return;
    // Brings the block back from texels to local units: a font size of 20 with a line height of 40
    // gives 0.5, so a block 300 texels wide takes 150 units.
    float unitsPerTexel = style.fontSize / float(block.lineHeight);
    float w = block.w * unitsPerTexel, h = block.h * unitsPerTexel;
    // Nothing is shrunk to fit. A block wider than the rectangle sticks out on the right when
    // aligned left, on the left when aligned right, and on both sides when centred.
    float x = style.align == TextAlign::Left    ? local.x
              : style.align == TextAlign::Right ? local.x + local.w - w
                                                : local.x + (local.w - w) * 0.5f;
    // White leaves the texture's own colours as they are, so the tint adds only the alpha.
    Color tint{1.0f, 1.0f, 1.0f, style.color.a};
    drawFan(block.texture, toPixel, {x, local.y + (local.h - h) * 0.5f, w, h}, kWholeRect, 4, tint);
}

int Renderer::addOverlay(std::function<void(Renderer&)> draw) {
    int id = nextOverlay_++;
    overlays_.emplace(id, std::move(draw));
    return id;
}

void Renderer::removeOverlay(int id) {
    if (inOverlays_)
        overlaysRemoved_.push_back(id);  // the overlay may be the one running
    else
        overlays_.erase(id);
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    SDL_Surface* shot = captureFrame();
    const bool saved = shot && IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (shot && !saved)
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot save the screenshot '%s': %s",
                     pngPath.c_str(), SDL_GetError());
    // SDL accepts null here, so a failed capture needs no branch of its own.
    SDL_FreeSurface(shot);
    return saved;
}

// Gives an RGBA copy of the frame that the caller must free, or null after a log line. With a
// window this draws a whole frame again, so graphics and overlays run once more and frames_ goes
// up.
SDL_Surface* Renderer::captureFrame() {
    if (!renderer_) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "no renderer, so no picture of the frame");
        return nullptr;
    }
    SDL_Surface* shot = nullptr;
    if (surface_) {
        // The offscreen surface still holds the last frame.
        if (frames_ == 0) drawFrame();
        // SDL queues draw calls, so the queue must reach the surface before it is copied.
        SDL_RenderFlush(renderer_);
        shot = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    } else {
        // A window's back buffer is undefined after present, so the frame is drawn once more
        // from the same state and read back before the next present.
        drawFrame();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                         shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    if (!shot) SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot read the frame: %s", SDL_GetError());
    return shot;
}

void Renderer::forEachRaster(Scene& scene,
                             const std::function<void(const Sprite&, Vec2, bool)>& visit) const {
    // Taken from the camera now, because toPixel_ dates from the last frame drawn.
    Affine toPixel = worldToPixel();
    // Every object, active or not (the last argument says which): hidden art is shown later.
    auto walk = [&](auto& self, GameObject& object, const Affine& parentToWorld,
                    bool shown) -> void {
        // An inactive object hides everything below it, so the flag is passed down and never turns
        // true again.
        shown = shown && object.activeSelf();
        // A canvas places itself only as the scene wakes, which is after the load work is done.
        Affine toWorld = object.getComponent<Canvas>()
                             ? parentToWorld * Canvas::rootMatrix()
                             : childToWorld(parentToWorld, object.transform());
        for (Image* image : object.getComponents<Image>()) {
            const SpriteAsset* asset = image->sprite.asset();
            // Only sprites with a usable asset are visited, so the callbacks may dereference
            // sprite.asset() without a check.
            if (asset && !asset->missing)
                visit(image->sprite, pixelSize(toPixel * toWorld, image->spriteRect()), shown);
        }
        Transform& t = object.transform();
        for (int i = 0; i < t.childCount(); ++i)
            self(self, t.child(i)->gameObject(), toWorld, shown);
    };
    // The root itself is not visited; its children start from the identity matrix.
    Transform& root = scene.root().transform();
    for (int i = 0; i < root.childCount(); ++i)
        walk(walk, root.child(i)->gameObject(), Affine{}, true);
}

std::vector<TextureCache::Raster> Renderer::rastersOf(Scene& scene, bool shownOnly) const {
    std::vector<TextureCache::Raster> rasters;
    std::set<std::tuple<std::string, int, int>> seen;
    forEachRaster(scene, [&](const Sprite& sprite, Vec2 px, bool shown) {
        TextureCache::Size size = TextureCache::rasterSize(*sprite.asset(), px.x, px.y);
        // The test for shown comes before the insertion on purpose: when only shown art is wanted,
        // a hidden use met first must not mark the raster as seen and keep out a later shown one.
        if ((shown || !shownOnly) && seen.emplace(sprite.asset()->key, size.w, size.h).second)
            rasters.push_back({sprite.asset()->key, size});
    });
    return rasters;
}

// Fills the list with steps that each poll the cache for one raster when they are run later. A
// step holds this renderer and its own copy of the sprite and size, so the renderer must outlive
// the list.
void Renderer::collectLoadWork(Scene& scene, std::vector<LoadStep>& steps) {
    std::set<std::tuple<std::string, int, int>> seen;
    const bool hiddenToDisk = textures_->keepsHiddenArtOnDisk();
    forEachRaster(scene, [&](const Sprite& sprite, Vec2 px, bool shown) {
        TextureCache::Size size = TextureCache::rasterSize(*sprite.asset(), px.x, px.y);
        if (!seen.emplace(sprite.asset()->key, size.w, size.h).second) return;
        // Hidden art is only made ready on disk: it is read back in a moment when shown, and
        // costs no memory until then.
        if (!shown && hiddenToDisk)
            textures_->prefetch(*sprite.asset(), size);
        else
            steps.push_back(
                [this, sprite, px] { return textures_->poll(*sprite.asset(), px.x, px.y); });
    });
}

void Renderer::onSceneActivated(Scene& scene) {
    // What neither the new scene nor the kept objects show is freed; it comes back from the
    // disk copy quickly if it is wanted again.
    textures_->recordScene(scene.name(), rastersOf(scene, false));
    // Hidden art may leave memory only if the cache keeps it on disk; otherwise its rasters have
    // to be in the list as well.
    const bool shownOnly = textures_->keepsHiddenArtOnDisk();
    std::vector<TextureCache::Raster> rasters = rastersOf(scene, shownOnly);
    if (Engine* engine = Engine::current()) {
        // The persistent scene's rasters must join the list before keepOnly, or art still on
        // screen from there would be freed with the rest.
        std::vector<TextureCache::Raster> kept =
            rastersOf(engine->scenes().persistentScene(), shownOnly);
        rasters.insert(rasters.end(), kept.begin(), kept.end());
    }
    textures_->keepOnly(rasters);
    Sprite::releaseUnused();
#ifdef __GLIBC__
    // The freed rasters were large blocks the allocator would otherwise keep for itself.
    malloc_trim(0);
#endif
}

void Renderer::prefetchScene(const std::string& name) {
    textures_->prefetchScene(name);
}

}  // namespace eng
