#pragma once
// Rasterised sprites, keyed by drawing and raster size, in memory (least recently used out past a
// budget) and, once a folder is set, as PNG files so the next start loads instead of rasterising.
// Raster sizes go up in steps of an eighth of an octave (about 9 %): a drawing is rasterised at the
// first step at or above the size it is drawn at and only ever scaled down by less than one step,
// so a tweening scale touches a new raster every ninth percent rather than every frame.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/render/TextureLru.h"

namespace eng {

struct SpriteAsset;

class TextureCache {
  public:
    static constexpr size_t kDefaultBudgetBytes = size_t(96) << 20;
    static constexpr int kStepsPerOctave = 8;
    static constexpr int kMaxRasterPx = 4096;

    struct Size {
        int w = 0, h = 0;
        bool operator==(const Size&) const = default;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a drawing drawn at this many pixels (any aspect; the raster keeps the
    /// drawing's own), rasterised on first use; the placeholder for a missing or broken drawing.
    SDL_Texture* get(const SpriteAsset& asset, float widthPx, float heightPx);
    /// The raster a drawing drawn at this many pixels uses (its aspect, the longer side a step).
    static Size rasterSize(const SpriteAsset& asset, float widthPx, float heightPx);
    /// Pixels rounded up to the next size step (1 .. kMaxRasterPx); 100 -> 108, 108 -> 108.
    static int quantizePx(float px);

    /// Folder for PNG copies of rasters (created when missing); empty: memory only.
    void setDiskCacheDir(std::string dir);
    /// The folder set above, or empty.
    const std::string& diskCacheDir() const { return diskDir_; }
    /// Bytes of textures kept in memory; typical 96 MB.
    void setMemoryBudget(size_t bytes) { lru_.setBudget(bytes); }
    /// Bytes and number of rasters held now.
    size_t memoryBytes() const { return lru_.bytes(); }
    size_t textureCount() const { return lru_.size(); }
    /// SVG rasterisations since this cache was made.
    int rasterisations() const { return rasterisations_; }
    /// PNG copies loaded from the disk folder since this cache was made.
    int diskLoads() const { return diskLoads_; }

    /// A magenta and white checker with a plum rim, drawn for missing art.
    SDL_Texture* placeholder();

  private:
    struct Key {
        std::string asset;
        int w = 0, h = 0;
        struct View {
            std::string_view asset;
            int w = 0, h = 0;
            bool operator==(const View&) const = default;
            size_t hash() const {
                return hashMix(hashMix(std::hash<std::string_view>{}(asset), size_t(w)), size_t(h));
            }
        };
        View view() const { return {asset, w, h}; }
    };

    SDL_Texture* load(const SpriteAsset& asset, Size size);
    SDL_Surface* readDisk(const std::string& file, Size size);
    void writeDisk(const std::string& file, SDL_Surface* surface);
    std::string diskFile(const SpriteAsset& asset, Size size) const;

    SDL_Renderer* renderer_;
    TextureLru<Key> lru_{kDefaultBudgetBytes};
    std::unordered_set<std::string> broken_;  // asset keys that failed to rasterise
    std::string diskDir_;
    SDL_Texture* placeholder_ = nullptr;
    int rasterisations_ = 0;
    int diskLoads_ = 0;
};

}  // namespace eng
