#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/audio/FileBytes.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

// Bump when the raster pipeline changes, so old PNG copies are not reused.
constexpr std::string_view kDiskFormat = "raster-v1";

uint64_t fnv1a(uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

SDL_Texture* textureFrom(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode scale) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot make a %dx%d texture: %s", surface->w,
                     surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scale);
    return texture;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    lru_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

int TextureCache::quantizePx(float px) {
    if (!(px > 1.0f)) return 1;
    if (px >= float(kMaxRasterPx)) return kMaxRasterPx;
    // Steps are 2^(k/8) rounded up to whole pixels; starting one below the estimate makes a
    // size that is already a step map to itself.
    for (float k = std::floor(std::log2(px) * kStepsPerOctave) - 1.0f;; k += 1.0f) {
        int step = int(std::ceil(std::exp2(k / kStepsPerOctave) - 1e-3f));
        if (float(step) >= px - 1e-3f) return std::min(step, kMaxRasterPx);
    }
}

TextureCache::Size TextureCache::rasterSize(const SpriteAsset& asset, float widthPx,
                                            float heightPx) {
    Vec2 native = asset.nativeSize;
    float longest = std::max(native.x, native.y);
    if (!(longest > 0.0f)) return {1, 1};
    float scale = std::max(std::fabs(widthPx) / native.x, std::fabs(heightPx) / native.y);
    float q = float(quantizePx(longest * scale)) / longest;
    return {std::max(1, int(std::lround(native.x * q))),
            std::max(1, int(std::lround(native.y * q)))};
}

SDL_Texture* TextureCache::get(const SpriteAsset& asset, float widthPx, float heightPx) {
    if (asset.missing || asset.svgText.empty()) return placeholder();
    Size size = rasterSize(asset, widthPx, heightPx);
    if (SDL_Texture* const* found = lru_.find({asset.key, size.w, size.h})) return *found;
    if (broken_.count(asset.key)) return placeholder();
    SDL_Texture* texture = load(asset, size);
    if (!texture) return placeholder();
    lru_.insert({asset.key, size.w, size.h}, texture, size_t(size.w) * size_t(size.h) * 4);
    return texture;
}

SDL_Texture* TextureCache::load(const SpriteAsset& asset, Size size) {
    std::string file = diskFile(asset, size);
    SDL_Surface* surface = file.empty() ? nullptr : readDisk(file, size);
    bool fromDisk = surface != nullptr;
    if (!surface) {
        SDL_RWops* rw = SDL_RWFromConstMem(asset.svgText.data(), int(asset.svgText.size()));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, size.w, size.h) : nullptr;
        if (rw) SDL_RWclose(rw);
        ++rasterisations_;
        if (!surface) {
            SDL_LogError(SDL_LOG_CATEGORY_RENDER,
                         "art '%s' does not rasterise (%s); drawing a "
                         "placeholder",
                         asset.path.c_str(), SDL_GetError());
            broken_.insert(asset.key);
            return nullptr;
        }
    } else {
        ++diskLoads_;
    }
    // The rasteriser rounds its size up, so an exact scale can come out a pixel larger, with an
    // empty last row and column; they would shrink the drawing on screen, so they are left off.
    SDL_Surface* view = surface;
    if (surface->w > size.w || surface->h > size.h)
        view = SDL_CreateRGBSurfaceWithFormatFrom(
            surface->pixels, std::min(surface->w, size.w), std::min(surface->h, size.h),
            surface->format->BitsPerPixel, surface->pitch, surface->format->format);
    if (!view) view = surface;
    SDL_Texture* texture = textureFrom(renderer_, view, SDL_ScaleModeLinear);
    if (texture && !fromDisk && !file.empty()) writeDisk(file, view);
    if (view != surface) SDL_FreeSurface(view);
    SDL_FreeSurface(surface);
    return texture;
}

std::string TextureCache::diskFile(const SpriteAsset& asset, Size size) const {
    if (diskDir_.empty()) return {};
    // The drawing's text is part of the name, so edited art never loads an old raster.
    uint64_t h = 0xCBF29CE484222325ull;
    h = fnv1a(h, kDiskFormat);
    h = fnv1a(h, asset.key);
    h = fnv1a(h, std::to_string(size.w) + "x" + std::to_string(size.h));
    h = fnv1a(h, asset.svgText);
    char name[32];
    SDL_snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(h));
    return diskDir_ + "/" + name;
}

SDL_Surface* TextureCache::readDisk(const std::string& file, Size size) {
    SDL_RWops* rw = openCacheEntry(file);
    if (!rw) return nullptr;  // not cached yet
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    // nanosvg may round the raster a pixel either way, so allow for it.
    if (surface && (std::abs(surface->w - size.w) > 1 || std::abs(surface->h - size.h) > 1)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (!surface)
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cached raster '%s' is damaged; rasterising again",
                    file.c_str());
    return surface;
}

void TextureCache::writeDisk(const std::string& file, SDL_Surface* surface) {
    // Written aside and renamed, so a kill mid-write never leaves a half PNG under the real name.
    std::string partial = file + ".part";
    if (IMG_SavePNG(surface, partial.c_str()) != 0 || std::rename(partial.c_str(), file.c_str())) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot cache a raster in '%s': %s", file.c_str(),
                    SDL_GetError());
        std::remove(partial.c_str());
    }
}

void TextureCache::setDiskCacheDir(std::string dir) {
    std::error_code error;
    if (!dir.empty()) std::filesystem::create_directories(dir, error);
    if (error) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER,
                    "cannot make the art cache folder '%s' (%s); "
                    "keeping rasters in memory only",
                    dir.c_str(), error.message().c_str());
        dir.clear();
    }
    diskDir_ = std::move(dir);
}

SDL_Texture* TextureCache::placeholder() {
    if (placeholder_) return placeholder_;
    constexpr int kSide = 64, kCell = 8, kRim = 3;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    Uint32 magenta = SDL_MapRGBA(s->format, 0xFF, 0x00, 0xFF, 0xFF);
    Uint32 white = SDL_MapRGBA(s->format, 0xFF, 0xFF, 0xFF, 0xFF);
    Uint32 plum = SDL_MapRGBA(s->format, 0x5B, 0x3A, 0x5E, 0xFF);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            bool rim = x < kRim || y < kRim || x >= kSide - kRim || y >= kSide - kRim;
            row[x] = rim ? plum : ((x / kCell + y / kCell) % 2 ? white : magenta);
        }
    }
    // Nearest scaling keeps the checker crisp at any size.
    placeholder_ = textureFrom(renderer_, s, SDL_ScaleModeNearest);
    SDL_FreeSurface(s);
    return placeholder_;
}

}  // namespace eng
