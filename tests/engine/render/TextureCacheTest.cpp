/*
 * Checks how drawings become textures: how sizes are rounded, when a raster is reused from memory
 * or disk, and which ones are dropped when the budget is full. The tests tell reuse from new work
 * by the cache's counters and by comparing texture pointers. A request for 100 x 100 recurs
 * throughout and gives a 108 x 108 raster, the figure the byte budgets are built on. A second
 * cache object stands for a new start of the program, since it begins with nothing in memory.
 */
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"

namespace eng::test {
namespace {

// Builds a 100 x 100 drawing in memory. The key does not depend on the fill, so two calls with one
// key and different fills give the same drawing with edited content, which the disk test relies
// on.
SpriteAsset drawing(const std::string& key, const std::string& fill) {
    SpriteAsset a;
    a.path = "made/" + key + ".svg";
    a.key = key;
    a.nativeSize = {100, 100};
    a.svgText =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<rect width=\"100\" height=\"100\" fill=\"" +
        fill + "\"/></svg>";
    return a;
}

Vec2 textureSize(SDL_Texture* t) {
    // If the query fails both stay 0, so a size comparison fails cleanly.
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {float(w), float(h)};
}

// Counts only the cache's own files by extension. The folder must exist, as the iterator throws
// otherwise.
size_t filesIn(const std::string& dir) {
    size_t n = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        n += entry.path().extension() == ".raster";
    return n;
}

}  // namespace

using TextureCacheTest = RenderFixture;

TEST(TextureCacheSteps, RoundsUpToEighthOctaveSteps) {
    // Steps lie at powers of 2^(1/8), rounded up to a whole pixel: 100 lies below 2^6.75 = 107.6
    // and gives 108, 109 lies below 2^6.875 = 117.4 and gives 118. An input of 108 must stay 108,
    // though it is just above 107.6, or a size already rounded would climb a step each time. Zero,
    // negative and NaN sizes give 1, and huge ones stop at the maximum.
    const std::pair<float, int> table[] = {
        {0.0f, 1},     {-5.0f, 1},    {NAN, 1},
        {1.0f, 1},     {100.0f, 108}, {103.0f, 108},
        {108.0f, 108}, {109.0f, 118}, {1e7f, TextureCache::kMaxRasterPx}};
    for (auto [px, want] : table) EXPECT_EQ(TextureCache::quantizePx(px), want) << px;
    // Never smaller than asked, never more than a step (plus the rounding pixel) larger.
    int previous = 1;
    // Growing by 1.3% a turn, against about 9% between steps, visits every step in the range
    // several times.
    for (float px = 1.0f; px < 4000.0f; px *= 1.013f) {
        int q = TextureCache::quantizePx(px);
        EXPECT_GE(q + 1e-3f, px);
        EXPECT_LE(q, px * std::exp2(1.0f / TextureCache::kStepsPerOctave) + 1.0f);
        EXPECT_GE(q, previous);
        previous = q;
    }
}

TEST_F(TextureCacheTest, RasterKeepsTheDrawingsAspect) {
    SpriteAsset wide = drawing("wide", "#FFFFFF");
    wide.nativeSize = {200, 100};
    // The drawing is asked for at its own size: 200 rounds up to 216 and 100 to 108, which keeps
    // the 2:1 shape.
    EXPECT_EQ(TextureCache::rasterSize(wide, 200, 100), (TextureCache::Size{216, 108}));
    // Squashed or stretched, the raster is big enough for the larger of the two scales.
    EXPECT_EQ(TextureCache::rasterSize(wide, 100, 100), (TextureCache::Size{216, 108}));
    // The sign of a size is ignored: the scales are 200/200 = 1 and 50/100 = 0.5, and the larger
    // one decides.
    EXPECT_EQ(TextureCache::rasterSize(wide, -200, 50), (TextureCache::Size{216, 108}));
}

TEST_F(TextureCacheTest, ReusesRastersInMemoryAndOnDisk) {
    std::string dir = VM_BINARY_DIR "/test-output/render-disk-cache";
    // Files left by an earlier run would be loaded from disk and upset every count below.
    std::filesystem::remove_all(dir);
    SpriteAsset star = drawing("star", "#FFD23F");
    {
        TextureCache first(renderer->sdl());
        first.setDiskCacheDir(dir);
        SDL_Texture* t = first.get(star, 100, 100);
        EXPECT_EQ(textureSize(t), (Vec2{108, 108}));
        // The larger scale is 1.04, so 104 pixels are needed, and these round up to 108 as well.
        EXPECT_EQ(first.get(star, 104, 97), t) << "the same size step";
        EXPECT_EQ(first.rasterisations(), 1);
        EXPECT_EQ(filesIn(dir), 1u);
    }
    {
        TextureCache second(renderer->sdl());
        second.setDiskCacheDir(dir);
        EXPECT_EQ(textureSize(second.get(star, 100, 100)), (Vec2{108, 108}));
        EXPECT_EQ(second.rasterisations(), 0) << "a second start loads the disk copy";
        EXPECT_EQ(second.diskLoads(), 1);
    }
    {
        // Art edited between two starts is a different file.
        TextureCache afterEdit(renderer->sdl());
        afterEdit.setDiskCacheDir(dir);
        // Key and size match the first drawing and only the fill differs, so a second file shows
        // that the content takes part in telling disk copies apart.
        afterEdit.get(drawing("star", "#F2A900"), 100, 100);
        EXPECT_EQ(afterEdit.rasterisations(), 1);
        EXPECT_EQ(filesIn(dir), 2u);
    }
    // Each stream is a temporary that closes at the end of its statement, so the damage is on disk
    // before the next cache looks.
    for (auto& entry : std::filesystem::directory_iterator(dir))
        std::ofstream(entry.path(), std::ios::trunc) << "not a picture any more";
    TextureCache third(renderer->sdl());
    third.setDiskCacheDir(dir);
    EXPECT_EQ(textureSize(third.get(star, 100, 100)), (Vec2{108, 108}));
    EXPECT_EQ(third.rasterisations(), 1) << "a damaged copy is rasterised again";
    TextureCache fourth(renderer->sdl());
    fourth.setDiskCacheDir(dir);
    fourth.get(star, 100, 100);
    EXPECT_EQ(fourth.diskLoads(), 1) << "... and written again";
}

TEST_F(TextureCacheTest, DropsTheLeastRecentlyUsedPastItsBudget) {
    TextureCache cache(renderer->sdl());
    const size_t oneRaster = 108 * 108 * 4;
    // Room for exactly two rasters of 46,656 bytes each.
    cache.setMemoryBudget(2 * oneRaster);
    SpriteAsset a = drawing("a", "#FF0000"), b = drawing("b", "#00FF00"),
                c = drawing("c", "#0000FF");
    cache.get(a, 100, 100);
    cache.get(b, 100, 100);
    cache.get(a, 100, 100);  // a is now the more recent
    cache.get(c, 100, 100);  // b goes
    EXPECT_EQ(cache.textureCount(), 2u);
    EXPECT_LE(cache.memoryBytes(), 2 * oneRaster);
    EXPECT_EQ(cache.rasterisations(), 3);
    cache.get(a, 100, 100);
    EXPECT_EQ(cache.rasterisations(), 3);
    // The budget again holds two, so bringing b back pushes out c, the one unused for longest.
    cache.get(b, 100, 100);
    EXPECT_EQ(cache.rasterisations(), 4);

    // A raster bigger than the whole budget is still kept while it is the newest.
    cache.get(a, 400, 400);
    EXPECT_EQ(cache.textureCount(), 1u);
}

// A graphic remembers its texture between frames; what it remembers must never outlive the
// texture, follow the LRU order as a lookup does, and never cross to another cache.
TEST_F(TextureCacheTest, AMemoReusesItsTextureOnlyWhileTheCacheHoldsIt) {
    TextureCache cache(renderer->sdl());
    Sprite star = Sprite::load("render/star.svg"), badge = Sprite::load("render/badge.svg");
    SpriteAsset other = drawing("other", "#0000FF");
    TextureCache::Memo memo;
    SDL_Texture* first = cache.get(star, 100, 100, memo);
    EXPECT_EQ(cache.get(star, 100, 100, memo), first);
    EXPECT_EQ(cache.get(*star.asset(), 100, 100), first) << "the memo's texture is the cache's";
    EXPECT_NE(cache.get(star, 200, 200, memo), first) << "a new size is a new raster";
    // The memo now holds the 200 pixel texture, so this answer comes from the cache, which still
    // has the first one.
    EXPECT_EQ(cache.get(star, 100, 100, memo), first);
    EXPECT_NE(cache.get(badge, 100, 100, memo), first) << "a new drawing is a new raster";

    // Used through the memo, the star is the recent one: the badge goes when a third comes.
    cache.keepOnly({});
    cache.setMemoryBudget(size_t(2) * 108 * 108 * 4);
    cache.get(star, 100, 100, memo);
    cache.get(*badge.asset(), 100, 100);
    cache.get(star, 100, 100, memo);
    int made = cache.rasterisations();
    cache.get(other, 100, 100);
    cache.get(star, 100, 100, memo);
    // If a hit through the memo did not refresh the order, the star would be the oldest, be
    // dropped for the third drawing and be made again, giving made + 2.
    EXPECT_EQ(cache.rasterisations(), made + 1) << "the star stayed, only the other was made";

    // Once the cache lets the texture go, the memo fetches a live one again.
    cache.keepOnly({});
    SDL_Texture* again = cache.get(star, 100, 100, memo);
    // One raster for the third drawing and one for the star made afresh.
    EXPECT_EQ(cache.rasterisations(), made + 2);
    EXPECT_GT(textureSize(again).x, 0.0f) << "a live texture";
    EXPECT_EQ(cache.get(*star.asset(), 100, 100), again);

    TextureCache second(renderer->sdl());
    // The memo still refers to the first cache. Both calls must yield the second cache's own
    // texture, whichever is evaluated first, and share a single raster.
    EXPECT_EQ(second.get(star, 100, 100, memo), second.get(*star.asset(), 100, 100));
    EXPECT_EQ(second.rasterisations(), 1);
}

TEST_F(TextureCacheTest, MissingArtGetsThePlaceholderWithoutRasterising) {
    TextureCache cache(renderer->sdl());
    SpriteAsset missing = drawing("gone", "#FFFFFF");
    missing.missing = true;
    missing.svgText.clear();
    SDL_Texture* t = cache.get(missing, 300, 300);
    ASSERT_NE(t, nullptr);
    // The requested 300 x 300 plays no part: missing art shares one placeholder texture.
    EXPECT_EQ(t, cache.placeholder());
    EXPECT_EQ(cache.rasterisations(), 0);
}

}  // namespace eng::test
