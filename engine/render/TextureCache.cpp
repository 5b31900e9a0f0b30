/*
 * Turns SVG drawings into SDL textures at stepped sizes, with a checker texture for those that
 * fail. A request looks first among the textures in memory, then among results the workers left in
 * finished_, and last calls make, which reads a raster from disk or rasterises it; adopt then
 * turns the surface into a stored texture. With workers, poll and the prefetch calls hand make to
 * the pool instead. Jobs write only finished_, under its mutex, while pending_, broken_ and the
 * textures belong to the calling thread, which has to be the one that uses the renderer.
 */
#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/FileBytes.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/RasterFile.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

// Bump when the raster pipeline changes, so old copies are not reused.
constexpr std::string_view kDiskFormat = "raster-v2";
constexpr const char* kRasterExtension = ".raster";

// Takes the running hash as an argument so several fields can be chained into one value. Bytes are
// read as unsigned, since a negative char would flip the high bits of h in the xor.
uint64_t fnv1a(uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

// The caller still owns the surface afterwards, whether or not a texture comes back.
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

// Counting starts at 1, so no cache's stamp() can equal the 0 of an empty memo.
uint64_t nextCacheId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

// The renderer is borrowed and has to outlive the cache, whose destructor still frees textures
// made with it.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), id_(nextCacheId()) {}

TextureCache::~TextureCache() {
    // The pool goes first because its jobs write to finished_; after that the loop below can read
    // the map without the lock.
    workers_.reset();
    for (auto& [flat, made] : finished_)
        if (made.surface) SDL_FreeSurface(made.surface);
    lru_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

int TextureCache::quantizePx(float px) {
    // Written as a negation so that NaN, like zero and negative sizes, ends here and never reaches
    // log2.
    if (!(px > 1.0f)) return 1;
    if (px >= float(kMaxRasterPx)) return kMaxRasterPx;
    // Steps are 2^(k/8) rounded up to whole pixels; starting one below the estimate makes a
    // size that is already a step map to itself.
    for (float k = std::floor(std::log2(px) * kStepsPerOctave) - 1.0f;; k += 1.0f) {
        // The small subtraction absorbs float error: a power that comes out a hair above 128 stays
        // 128 instead of becoming 129. For px = 100 the loop starts at k = 52 and tries 91, then
        // 99, then returns 108.
        int step = int(std::ceil(std::exp2(k / kStepsPerOctave) - 1e-3f));
        if (float(step) >= px - 1e-3f) return std::min(step, kMaxRasterPx);
    }
}

// Scales by the more demanding side, then rounds the longer side up to a step. A 200x100 drawing
// drawn at 50x50 needs a scale of 0.5, so its longer side goes from 100 to 108 and the raster is
// 108x54. Negative sizes count by magnitude.
TextureCache::Size TextureCache::rasterSize(const SpriteAsset& asset, float widthPx,
                                            float heightPx) {
    Vec2 native = asset.nativeSize;
    float longest = std::max(native.x, native.y);
    // A drawing with no positive side gets one pixel, before longest is used as a divisor.
    if (!(longest > 0.0f)) return {1, 1};
    float scale = std::max(std::fabs(widthPx) / native.x, std::fabs(heightPx) / native.y);
    float q = float(quantizePx(longest * scale)) / longest;
    // A very thin drawing still gets a pixel: 1000x1 at a longer side of 108 would otherwise round
    // to a height of 0.
    return {std::max(1, int(std::lround(native.x * q))),
            std::max(1, int(std::lround(native.y * q)))};
}

SDL_Texture* TextureCache::get(const SpriteAsset& asset, float widthPx, float heightPx) {
    if (asset.missing || asset.svgText.empty()) return placeholder();
    Size size = rasterSize(asset, widthPx, heightPx);
    if (SDL_Texture* const* found = lru_.find({asset.key, size.w, size.h})) return *found;
    // Failure is noted per drawing, not per size, so after one failed raster any size not already
    // in memory gets the placeholder without another attempt.
    if (broken_.count(asset.key)) return placeholder();
    // Made on the spot when no worker has it ready: drawing cannot wait.
    Made made;
    // A job that is still running is not waited for; the raster is then made here as well, and
    // keepOnly may later drop the worker's copy.
    bool taken = takeFinished(flatKey(asset.key, size), made);
    // A result made ahead has neither a surface nor a failure, so make runs again and normally
    // finds the raster on disk.
    if (!taken || (!made.surface && !made.broken))
        made = make(asset, size, diskFile(diskDir_, asset.key, asset.svgText, size), true);
    SDL_Texture* texture = adopt(asset.key, size, made, asset.path);
    return texture ? texture : placeholder();
}

SDL_Texture* TextureCache::fetch(const Sprite& sprite, float widthPx, float heightPx, Memo& memo) {
    // Cleared first, so a placeholder answer leaves a null texture in the memo and the next draw
    // asks again.
    memo = Memo{};
    const SpriteAsset& asset = *sprite.asset();
    SDL_Texture* texture = get(asset, widthPx, heightPx);
    // Only a cached raster is remembered; the placeholder is not the cache's to keep.
    Size size = rasterSize(asset, widthPx, heightPx);
    // The stamp is taken after get, because adding a texture may evict others and change
    // removals(); an earlier stamp would already be out of date.
    if (texture != placeholder_ && lru_.find({asset.key, size.w, size.h}, &memo.use))
        memo = {sprite, widthPx, heightPx, texture, stamp(), memo.use};
    return texture;
}

// Typically the first call submits a job and returns false, and a call after the job is done
// adopts its result and returns true. Missing and broken art counts as ready, since waiting would
// not change it.
bool TextureCache::poll(const SpriteAsset& asset, float widthPx, float heightPx) {
    if (asset.missing || asset.svgText.empty()) return true;
    Size size = rasterSize(asset, widthPx, heightPx);
    if (lru_.find({asset.key, size.w, size.h}) || broken_.count(asset.key)) return true;
    if (!workers_) {
        get(asset, widthPx, heightPx);
        return true;
    }
    std::string flat = flatKey(asset.key, size);
    Made made;
    if (takeFinished(flat, made)) {
        // Called even when there is no surface, so that the counters and broken_ take in what the
        // job did.
        adopt(asset.key, size, made, asset.path);
        // A raster made ahead was only written to disk: a new job reads it back.
        if (made.surface || made.broken) return true;
    }
    // A key stays in pending_ until its result is taken, so polling every frame does not queue the
    // same job twice. If a job made ahead is under way, its end is awaited before the one that
    // keeps a surface is sent.
    if (!pending_.count(flat)) submit(std::move(flat), asset, size, true);
    return false;
}

// Zero or a negative count leaves no pool, and poll then works through get. Results already in
// finished_ survive the change.
void TextureCache::setWorkerThreads(int threads) {
    workers_.reset();
    if (threads > 0) workers_ = std::make_unique<WorkerPool>(threads);
}

// The one spelling shared by pending_, finished_ and keepOnly: key "tree" at 108x54 gives "tree",
// a newline and "108x54".
std::string TextureCache::flatKey(std::string_view asset, Size size) {
    return std::string(asset) + "\n" + std::to_string(size.w) + "x" + std::to_string(size.h);
}

// Passes ownership of the surface to the caller, and clears the pending mark so the raster can be
// requested again.
bool TextureCache::takeFinished(const std::string& flat, Made& made) {
    std::lock_guard lock(finishedMutex_);
    auto it = finished_.find(flat);
    if (it == finished_.end()) return false;
    made = it->second;
    finished_.erase(it);
    pending_.erase(flat);
    return true;
}

// Needs a pool, which callers check. The job owns copies of the drawing and the folder name, so a
// later setDiskCacheDir does not affect it.
void TextureCache::submit(std::string flat, SpriteAsset asset, Size size, bool keepSurface) {
    // Done before flat is moved into the job. Callers check this set first, which keeps it to one
    // result per key; a second one would overwrite a surface in finished_ without freeing it.
    pending_.insert(flat);
    workers_->submit([this, flat = std::move(flat), asset = std::move(asset), size, keepSurface,
                      dir = diskDir_]() mutable {
        // A raster made ahead names only its drawing; reading it is part of the work.
        if (asset.svgText.empty()) asset = Sprite::describeKey(asset.key);
        Made made = make(asset, size, diskFile(dir, asset.key, asset.svgText, size), keepSurface);
        // The lock covers only the hand-over, so slow rasterising on one worker does not hold up
        // the others or the main thread.
        std::lock_guard lock(finishedMutex_);
        finished_[flat] = made;
    });
}

// Uses no members, so it can run on a worker or on the calling thread. The caller owns the
// returned surface.
TextureCache::Made TextureCache::make(const SpriteAsset& asset, Size size, const std::string& file,
                                      bool keepSurface) {
    Made made;
    if (!file.empty() && !keepSurface) {
        // Made ahead: only its being on disk matters.
        if (SDL_RWops* rw = openCacheEntry(file)) {
            SDL_RWclose(rw);
            return made;
        }
    } else if (!file.empty()) {
        bool damaged = false;
        // Without a surface, whether or not the file was damaged, the code goes on to rasterise
        // and write a new copy.
        made.surface = RasterFile::read(file, size.w, size.h, damaged);
        if (damaged)
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cached raster '%s' is damaged; rasterising again",
                        file.c_str());
        if (made.surface) {
            made.fromDisk = true;
            return made;
        }
    }
    // Set before the attempt, so failed rasterisations are counted too.
    made.rasterised = true;
    SDL_RWops* rw = asset.svgText.empty()
                        ? nullptr
                        : SDL_RWFromConstMem(asset.svgText.data(), int(asset.svgText.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, size.w, size.h) : nullptr;
    // IMG_LoadSizedSVG_RW leaves its source open. Closing it frees only the stream, not the
    // drawing's text it reads from.
    if (rw) SDL_RWclose(rw);
    SDL_Surface* exact =
        raw ? SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32)
            : nullptr;
    // Covers empty text, a failed rasterisation and a failed allocation alike; raw exists only in
    // the last case.
    if (!exact) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER,
                     "art '%s' does not rasterise (%s); drawing a placeholder", asset.path.c_str(),
                     SDL_GetError());
        if (raw) SDL_FreeSurface(raw);
        made.broken = true;
        return made;
    }
    // The rasteriser may round its size a pixel either way; the raster is always the size
    // asked for, so the drawing never shrinks on screen.
    SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
    // With blending off, colour and alpha are copied unchanged; blending onto the empty target
    // would darken half-transparent edges. A surplus pixel row is clipped and a lacking one stays
    // transparent.
    SDL_BlitSurface(raw, nullptr, exact, nullptr);
    SDL_FreeSurface(raw);
    if (!file.empty()) RasterFile::write(file, exact);
    if (keepSurface)
        made.surface = exact;
    else
        SDL_FreeSurface(exact);
    return made;
}

// Takes over made.surface and frees it on both paths once the texture has its own copy of the
// pixels.
SDL_Texture* TextureCache::adopt(const std::string& key, Size size, Made made,
                                 const std::string& path) {
    rasterisations_ += made.rasterised;
    diskLoads_ += made.fromDisk;
    if (made.broken) broken_.insert(key);
    if (!made.surface) return nullptr;
    SDL_Texture* texture = textureFrom(renderer_, made.surface, SDL_ScaleModeLinear);
    SDL_FreeSurface(made.surface);
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "art '%s' has no texture; drawing a placeholder",
                     path.c_str());
        broken_.insert(key);
        return nullptr;
    }
    // Counts four bytes per pixel, so 108x54 weighs 23328 bytes. The insert may evict older
    // textures but not this one, so the pointer returned is valid even over budget.
    lru_.insert({key, size.w, size.h}, texture, size_t(size.w) * size_t(size.h) * 4);
    return texture;
}

std::string TextureCache::diskFile(const std::string& dir, std::string_view key,
                                   std::string_view svgText, Size size) {
    // An empty name tells make to leave the disk alone.
    if (dir.empty()) return {};
    // The drawing's text is part of the name, so edited art never loads an old raster.
    uint64_t h = 0xCBF29CE484222325ull;
    h = fnv1a(h, kDiskFormat);
    h = fnv1a(h, key);
    h = fnv1a(h, std::to_string(size.w) + "x" + std::to_string(size.h));
    h = fnv1a(h, svgText);
    char name[40];
    // Sixteen hex digits, the extension and the terminator take 24 of the 40 characters.
    SDL_snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(h),
                 kRasterExtension);
    return dir + "/" + name;
}

void TextureCache::keepOnly(const std::vector<Raster>& rasters) {
    std::unordered_set<std::string> wanted;
    for (const Raster& r : rasters) wanted.insert(flatKey(r.key, r.size));
    // Each texture dropped raises removals(), which makes every memo of this cache look its
    // texture up again.
    lru_.retain([&](const Key& k) { return wanted.count(flatKey(k.asset, {k.w, k.h})) > 0; });
    // Results nobody waits for any more: made ahead (so already on disk) or made twice.
    std::lock_guard lock(finishedMutex_);
    for (auto it = finished_.begin(); it != finished_.end();) {
        // A wanted surface stays for a later poll or get to adopt. A wanted result without one is
        // dropped too, and the next poll sends a job for it.
        if (wanted.count(it->first) && it->second.surface) {
            ++it;
            continue;
        }
        // adopt will not see this result, so its work is counted here.
        rasterisations_ += it->second.rasterised;
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        pending_.erase(it->first);
        it = finished_.erase(it);
    }
}

std::string TextureCache::sceneListFile(const std::string& scene) const {
    if (diskDir_.empty()) return {};
    std::string name;
    // Keeps separators and dots out of the file name: "Level 1/b" becomes "Level_1_b". The cast
    // matters because isalnum is undefined for negative values.
    for (char c : scene) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return diskDir_ + "/" + name + ".scene";
}

void TextureCache::recordScene(const std::string& scene, const std::vector<Raster>& rasters) {
    std::string file = sceneListFile(scene);
    auto known = recorded_.find(scene);
    // Skips the write when this run has already noted the same list for the scene.
    if (file.empty() || (known != recorded_.end() && known->second == rasters)) return;
    recorded_[scene] = rasters;
    std::string text;
    for (const Raster& r : rasters)
        text += std::to_string(r.size.w) + " " + std::to_string(r.size.h) + " " + r.key + "\n";
    // The list is written under another name and renamed once complete, so a write cut short does
    // not take the place of a good list.
    std::string partial = file + ".part";
    SDL_RWops* rw = SDL_RWFromFile(partial.c_str(), "wb");
    bool ok = rw && SDL_RWwrite(rw, text.data(), 1, text.size()) == text.size();
    // Closing can fail while flushing buffered data, so its result counts as well; it comes first
    // in the expression so that the file is closed even after a failed write.
    if (rw) ok = SDL_RWclose(rw) == 0 && ok;
    if (!ok || std::rename(partial.c_str(), file.c_str()) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot note the art of '%s' in '%s'", scene.c_str(),
                    file.c_str());
        std::remove(partial.c_str());
    }
}

void TextureCache::prefetch(const SpriteAsset& asset, Size size) {
    if (!keepsHiddenArtOnDisk() || asset.missing || asset.svgText.empty()) return;
    std::string flat = flatKey(asset.key, size);
    if (lru_.find({asset.key, size.w, size.h}) || pending_.count(flat)) return;
    submit(std::move(flat), asset, size, false);
}

void TextureCache::prefetchScene(const std::string& scene) {
    std::string file = sceneListFile(scene);
    if (!keepsHiddenArtOnDisk()) return;
    std::ifstream list(file);
    int w = 0, h = 0;
    std::string key;
    // The key comes last on its line and is read to the line's end, so it may contain spaces. A
    // missing file or a malformed line ends the loop.
    while (list >> w >> h && std::getline(list >> std::ws, key)) {
        // Keeps sizes read from the file within what rasterSize can return: 0 and 5000 become 1
        // and 4096.
        Size size{std::clamp(w, 1, int(kMaxRasterPx)), std::clamp(h, 1, int(kMaxRasterPx))};
        std::string flat = flatKey(key, size);
        if (lru_.find({key, size.w, size.h}) || pending_.count(flat)) continue;
        SpriteAsset named;
        named.key = key;
        submit(std::move(flat), std::move(named), size, false);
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
    // Copies in the older PNG format are never read again.
    namespace fs = std::filesystem;
    // The error-code overloads do not throw, so a folder that cannot be listed just skips this
    // sweep.
    if (!dir.empty())
        for (auto it = fs::directory_iterator(dir, error); !error && it != fs::directory_iterator();
             it.increment(error))
            if (it->path().extension() == ".png") fs::remove(it->path(), error);
    diskDir_ = std::move(dir);
}

// Built on first use and kept outside lru_, so neither the budget nor keepOnly frees it. If
// building fails, the next call tries again.
SDL_Texture* TextureCache::placeholder() {
    if (placeholder_) return placeholder_;
    constexpr int kSide = 64, kCell = 8, kRim = 3;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    Uint32 magenta = SDL_MapRGBA(s->format, 0xFF, 0x00, 0xFF, 0xFF);
    Uint32 white = SDL_MapRGBA(s->format, 0xFF, 0xFF, 0xFF, 0xFF);
    Uint32 plum = SDL_MapRGBA(s->format, 0x5B, 0x3A, 0x5E, 0xFF);
    for (int y = 0; y < kSide; ++y) {
        // Rows are found through pitch, which is in bytes and may include padding.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            bool rim = x < kRim || y < kRim || x >= kSide - kRim || y >= kSide - kRim;
            // Cells alternate by the parity of their column plus row: pixel (10, 10) is in cell
            // 1,1 and is magenta, (20, 10) is in cell 2,1 and is white.
            row[x] = rim ? plum : ((x / kCell + y / kCell) % 2 ? white : magenta);
        }
    }
    // Nearest scaling keeps the checker crisp at any size.
    placeholder_ = textureFrom(renderer_, s, SDL_ScaleModeNearest);
    SDL_FreeSurface(s);
    return placeholder_;
}

}  // namespace eng
