#pragma once
// Rasterised sprites, keyed by drawing and raster size, in memory (least recently used out past a
// budget) and, once a folder is set, as packed raster files so the next start loads instead of
// rasterising. With worker threads, rasterising and reading those files happen off the main
// thread (surfaces there, textures made here); each scene's rasters are listed in the folder so
// a later run can make them ahead, before the scene is asked for.
// Raster sizes go up in steps of an eighth of an octave (about 9 %): a drawing is rasterised at the
// first step at or above the size it is drawn at and only ever scaled down by less than one step,
// so a tweening scale touches a new raster every ninth percent rather than every frame.
#include <SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureLru.h"

namespace eng {

class WorkerPool;

class TextureCache {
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
    /// What one graphic drew last time, so drawing it again at the same size skips the lookup.
    /// It keeps its sprite, so a new drawing at the old one's address cannot pass for it.
    struct Memo {
        Sprite sprite;
        float widthPx = 0.0f, heightPx = 0.0f;
        SDL_Texture* texture = nullptr;
        uint64_t stamp = 0;  // which cache answered and how many textures it had let go then
        TextureLru<Key>::Use use;
    };
    /// get for a sprite, remembering the answer in memo and reusing it while the sprite, the
    /// pixel size and the texture are the same.
    SDL_Texture* get(const Sprite& sprite, float widthPx, float heightPx, Memo& memo) {
        // Here rather than out of line: this is once per image per frame.
        if (memo.texture && memo.stamp == stamp() && memo.sprite == sprite &&
            memo.widthPx == widthPx && memo.heightPx == heightPx) {
            lru_.touch(memo.use);
            return memo.texture;
        }
        return fetch(sprite, widthPx, heightPx, memo);
    }
    /// The raster a drawing drawn at this many pixels uses (its aspect, the longer side a step).
    static Size rasterSize(const SpriteAsset& asset, float widthPx, float heightPx);
    /// Pixels rounded up to the next size step (1 .. kMaxRasterPx); 100 -> 108, 108 -> 108.
    static int quantizePx(float px);

    /// Like get, without waiting: true once the raster is in memory (or known broken); until
    /// then it is being made on a worker thread, and a later call makes its texture. Without
    /// worker threads it is made at once.
    bool poll(const SpriteAsset& asset, float widthPx, float heightPx);
    /// Makes a raster on a worker thread and writes it to the disk folder only, for art that is
    /// not shown yet; nothing without a folder or threads.
    void prefetch(const SpriteAsset& asset, Size size);
    /// Whether hidden art can wait on disk (there are worker threads and a disk folder).
    bool keepsHiddenArtOnDisk() const { return workers_ && !diskDir_.empty(); }
    /// Rasterises this many threads in the background; 0 (the default, and headless runs, so
    /// they stay frame-exact) does everything on the calling thread.
    void setWorkerThreads(int threads);

    /// One raster of a scene: the drawing's key and its raster size.
    struct Raster {
        std::string key;
        Size size;
        bool operator==(const Raster&) const = default;
    };
    /// Keeps in memory only these rasters (and the placeholder); the rest are freed.
    void keepOnly(const std::vector<Raster>& rasters);
    /// Notes in the disk folder which rasters a scene uses, for prefetchScene in later runs.
    void recordScene(const std::string& scene, const std::vector<Raster>& rasters);
    /// Makes the rasters a scene used last time on worker threads and writes them to the disk
    /// folder, so its load only reads them back; nothing without a folder, threads or a record.
    void prefetchScene(const std::string& scene);
    /// Rasters waiting for or on a worker thread.
    size_t pendingCount() const { return pending_.size(); }

    /// Folder for copies of rasters (created when missing); empty: memory only.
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
    /// Copies loaded from the disk folder since this cache was made.
    int diskLoads() const { return diskLoads_; }

    /// A magenta and white checker with a plum rim, drawn for missing art.
    SDL_Texture* placeholder();

  private:
    SDL_Texture* fetch(const Sprite& sprite, float widthPx, float heightPx, Memo& memo);
    uint64_t stamp() const { return (id_ << 40) + lru_.removals(); }
    // What a worker (or the main thread) made of one raster.
    struct Made {
        SDL_Surface* surface = nullptr;  // null: broken, or only written to disk
        bool rasterised = false;
        bool fromDisk = false;
        bool broken = false;
    };
    static Made make(const SpriteAsset& asset, Size size, const std::string& file,
                     bool keepSurface);
    static std::string flatKey(std::string_view asset, Size size);
    SDL_Texture* adopt(const std::string& key, Size size, Made made, const std::string& path);
    bool takeFinished(const std::string& flat, Made& made);
    void submit(std::string flat, SpriteAsset asset, Size size, bool keepSurface);
    static std::string diskFile(const std::string& dir, std::string_view key,
                                std::string_view svgText, Size size);
    std::string sceneListFile(const std::string& scene) const;

    SDL_Renderer* renderer_;
    const uint64_t id_;  // never reused, so a memo from another cache never matches
    TextureLru<Key> lru_{kDefaultBudgetBytes};
    std::unordered_set<std::string> broken_;  // asset keys that failed to rasterise
    std::string diskDir_;
    SDL_Texture* placeholder_ = nullptr;
    int rasterisations_ = 0;
    int diskLoads_ = 0;
    std::unordered_set<std::string> pending_;  // flat keys sent to the workers
    std::mutex finishedMutex_;
    std::unordered_map<std::string, Made> finished_;  // flat key -> result, from the workers
    std::unordered_map<std::string, std::vector<Raster>> recorded_;  // this run's scene lists
    std::unique_ptr<WorkerPool> workers_;  // last, so it stops before what it writes to goes
};

}  // namespace eng
