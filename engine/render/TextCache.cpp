/*
 * Renders blocks of text with SDL_ttf and keeps them as textures. A request is reduced to a key of
 * words, stepped pixel size, outline and colours; on a miss the lines are rendered separately,
 * composed on one transparent surface and uploaded. Each of the two fonts is opened on first use
 * and then shared by all sizes, so its size must be set before each render and its outline put
 * back to 0 afterwards.
 */
#include "engine/render/TextCache.h"

#include <vector>

#include "engine/audio/FileBytes.h"
#include "engine/render/SdlColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

// Fonts are opened at this size to measure how many pixels of height one point gives.
constexpr int kMeasurePoints = 64;

std::string findFont(bool bold) {
    const char* file = bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
    // A font shipped with the game's assets wins; desktop builds fall back to the system copy.
    for (const std::string& dir :
         {Sprite::assetRoot() + "/fonts", std::string("/usr/share/fonts/truetype/comfortaa")}) {
        std::string path = dir + "/" + file;
        if (SDL_RWops* rw = openFileForReading(path)) {
            SDL_RWclose(rw);
            return path;
        }
    }
    return {};
}

// Takes over the surface passed in: it comes back as it is, or is freed once converted. Null
// passes through, so a failed render can be handed straight in.
SDL_Surface* asArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

// Straight-alpha "over", which SDL's blitter does not do onto a transparent target (it would
// darken the soft edges of the letters).
void blendOver(const SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        int dy = y0 + y;
        // Rows and columns that fall outside the target are skipped, so offsets may be negative.
        if (dy < 0 || dy >= dst->h) continue;
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                  y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            Uint32 sp = s[x], dp = d[dx];
            int sa = int(sp >> 24);
            // Besides saving work, this keeps oa above zero for the division below.
            if (sa == 0) continue;
            int da = int(dp >> 24);
            // Half-covered white (alpha 128) over opaque black gives rest 32385 and oa 65025, so
            // alpha 255 and channels of 128. Over an empty pixel rest is 0, and the source colour
            // comes through unchanged.
            int rest = da * (255 - sa);  // destination weight, scaled by 255
            int oa = sa * 255 + rest;    // out alpha, scaled by 255
            Uint32 out = Uint32((oa + 127) / 255) << 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                int sc = int(sp >> shift) & 0xFF, dc = int(dp >> shift) & 0xFF;
                out |= Uint32((sc * sa * 255 + dc * rest + oa / 2) / oa) << shift;
            }
            d[dx] = out;
        }
    }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "text is off: the font library did not start: %s",
                     SDL_GetError());
}

TextCache::~TextCache() {
    lru_.clear();
    // Fonts must be closed while the library is still running, so TTF_Quit comes last, and only if
    // TTF_Init succeeded.
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfReady_) TTF_Quit();
}

TextCache::Face& TextCache::face(bool bold) {
    Face& f = faces_[bold ? 1 : 0];
    if (f.looked || !ttfReady_) return f;
    // Set before the search, so a missing font is looked for and logged once rather than at every
    // draw.
    f.looked = true;
    std::string path = findFont(bold);
    f.font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), kMeasurePoints);
    if (!f.font) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "the %s text font is missing%s%s; texts stay blank",
                     bold ? "bold" : "regular", path.empty() ? "" : ": ", SDL_GetError());
        return f;
    }
    f.heightPerPoint = float(TTF_FontHeight(f.font)) / kMeasurePoints;
    return f;
}

TextCache::Block TextCache::get(std::string_view text, const TextStyle& style, float fontPx) {
    // Written as negated comparisons so that NaN sizes are turned away too.
    if (text.empty() || !(fontPx > 0.0f) || !(style.fontSize > 0.0f)) return {};
    Face& f = face(style.bold);
    if (!f.font) return {};
    int px = TextureCache::quantizePx(fontPx);
    // The outline scales with the letters: width 3 at font size 48 becomes 6 pixels when px is 96.
    // A thin outline still gets at least one pixel.
    int outline = style.outlineWidth > 0.0f
                      ? std::max(1, int(std::lround(style.outlineWidth * px / style.fontSize)))
                      : 0;
    Color fill = style.color;
    fill.a = 1.0f;  // the fill's alpha is applied as the block is drawn, so fades reuse it
    // The outline colour is zeroed when there is no outline, so styles that differ only in that
    // colour share a block. The view borrows the caller's words; the stored key gets its own copy.
    Key::View view{text,
                   px,
                   outline,
                   packColor(fill),
                   outline ? packColor(style.outlineColor) : 0u,
                   style.bold,
                   style.align};
    if (const Block* found = lru_.find(view)) return *found;

    // Converts letter height to points: a font 80 pixels high at 64 points has 1.25 pixels per
    // point, so px 50 needs 40 points.
    TTF_SetFontSize(f.font, std::max(1, int(std::lround(px / f.heightPerPoint))));
    Block block;
    SDL_Surface* surface = render(f.font, view, block.lineHeight);
    ++renders_;
    // A failure is not stored, so the next request for the same block tries again.
    if (!surface) return {};
    block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    block.w = surface->w;
    block.h = surface->h;
    block.outline = outline;
    SDL_FreeSurface(surface);
    if (!block.texture) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot make a text texture: %s", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
    // The block is charged at four bytes a pixel: 200 x 50 counts as 40,000 bytes.
    lru_.insert(
        Key{std::string(text), px, outline, view.fill, view.outlineColor, style.bold, style.align},
        block, size_t(block.w) * size_t(block.h) * 4);
    return block;
}

SDL_Surface* TextCache::render(TTF_Font* font, const Key::View& key, int& lineHeight) {
    std::vector<std::string> lines;
    // Empty lines are kept, so "a\n\nb" gives three lines and a trailing newline adds a blank one.
    // They have no surface but still take up height.
    for (size_t at = 0;;) {
        size_t end = key.text.find('\n', at);
        lines.emplace_back(key.text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    auto color = [](Uint32 rgba) {
        return SDL_Color{Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)};
    };
    // All outlines first: changing the outline width empties the font's glyph cache.
    std::vector<SDL_Surface*> fills(lines.size(), nullptr), outlines(lines.size(), nullptr);
    if (key.outline > 0) {
        TTF_SetFontOutline(font, key.outline);
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].empty())
                outlines[i] =
                    asArgb(TTF_RenderUTF8_Blended(font, lines[i].c_str(), color(key.outlineColor)));
        // The letters below, and the next block from this font, rely on the outline being 0 again.
        TTF_SetFontOutline(font, 0);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            fills[i] = asArgb(TTF_RenderUTF8_Blended(font, lines[i].c_str(), color(key.fill)));

    lineHeight = std::max(1, TTF_FontHeight(font));
    int skip = TTF_FontLineSkip(font);
    // With line height 50, skip 55 and outline 3, one line's box is 56 high and two lines make a
    // block of 55 + 56 = 111.
    int boxH = lineHeight + 2 * key.outline;
    int width = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        width = std::max({width, fills[i] ? fills[i]->w + 2 * key.outline : 0,
                          outlines[i] ? outlines[i]->w : 0});
    SDL_Surface* block = nullptr;
    // The width stays 0 when every line is empty or failed to render; null is then returned.
    if (width > 0)
        block = SDL_CreateRGBSurfaceWithFormat(0, width, skip * int(lines.size() - 1) + boxH, 32,
                                               SDL_PIXELFORMAT_ARGB8888);
    if (block) {
        // The blend reads the target's alpha, so the block must start fully transparent.
        SDL_FillRect(block, nullptr, 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            int fw = fills[i] ? fills[i]->w : 0, ow = outlines[i] ? outlines[i]->w : 0;
            int lineW = std::max(fw + 2 * key.outline, ow);
            // In a block 200 wide, a line of 120 starts at 0, 80 or 40 for left, right or centre.
            int x = key.align == TextAlign::Left    ? 0
                    : key.align == TextAlign::Right ? width - lineW
                                                    : (width - lineW) / 2;
            // Within each line the outline is blended first, so the letters lie on top of it.
            int y = skip * int(i);
            // Outline and letters share a centre, whatever padding the font library adds.
            for (SDL_Surface* s : {outlines[i], fills[i]})
                if (s) blendOver(s, block, x + (lineW - s->w) / 2, y + (boxH - s->h) / 2);
        }
    }
    // Line surfaces are freed here, nulls being harmless to SDL_FreeSurface; the block passes to
    // the caller to free.
    for (SDL_Surface* s : fills) SDL_FreeSurface(s);
    for (SDL_Surface* s : outlines) SDL_FreeSurface(s);
    return block;
}

}  // namespace eng
