// The texture cache with worker threads: rasters are made off the main thread and picked up by
// poll, a scene's list of rasters lets a later run make them ahead onto disk, and a scene change
// keeps only what it is told to. Waiting here is for another thread, never for a time.
#include <SDL.h>

#include <filesystem>
#include <functional>

#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

size_t rastersOnDisk(const std::string& dir) {
    size_t n = 0;
    for (auto& entry : fs::directory_iterator(dir)) n += entry.path().extension() == ".raster";
    return n;
}

// Until the condition holds; false if it never does within a generous while.
bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 10000; ++i) {
        if (done()) return true;
        SDL_Delay(1);
    }
    return done();
}

class TextureWorkersTest : public RenderFixture {
  protected:
    // One folder a test: CTest runs the cases side by side.
    std::string dir = std::string(VM_BINARY_DIR "/test-output/texture-workers-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        RenderFixture::SetUp();
        fs::remove_all(dir);
    }
};

TEST_F(TextureWorkersTest, PollHandsTheWorkToAThreadAndPicksUpItsRaster) {
    TextureCache cache(renderer->sdl());
    cache.setDiskCacheDir(dir);
    cache.setWorkerThreads(2);
    Sprite star = Sprite::load("render/star.svg");
    EXPECT_FALSE(cache.poll(*star.asset(), 200, 200)) << "made on a worker, not here";
    EXPECT_EQ(cache.textureCount(), 0u);
    EXPECT_TRUE(eventually([&] { return cache.poll(*star.asset(), 200, 200); }));
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(cache.rasterisations(), 1);
    EXPECT_EQ(cache.pendingCount(), 0u);
    EXPECT_EQ(rastersOnDisk(dir), 1u);
    SDL_Texture* made = cache.get(*star.asset(), 200, 200);
    EXPECT_NE(made, cache.placeholder());
    EXPECT_EQ(cache.rasterisations(), 1) << "get finds what poll made";

    Sprite missing = Sprite::load("render/no-such-drawing.svg");
    EXPECT_TRUE(cache.poll(*missing.asset(), 100, 100)) << "nothing to wait for";
}

TEST_F(TextureWorkersTest, ALaterRunMakesAScenesRastersAheadOntoDisk) {
    Sprite star = Sprite::load("render/star.svg"), badge = Sprite::load("render/badge.svg");
    std::vector<TextureCache::Raster> scene = {
        {star.asset()->key, TextureCache::rasterSize(*star.asset(), 300, 300)},
        {badge.asset()->key, TextureCache::rasterSize(*badge.asset(), 120, 120)}};
    {
        TextureCache first(renderer->sdl());
        first.setDiskCacheDir(dir);
        first.recordScene("Bath Room", scene);
    }
    TextureCache later(renderer->sdl());
    later.setDiskCacheDir(dir);
    later.setWorkerThreads(2);
    later.prefetchScene("Bath Room");
    later.prefetchScene("Never Seen");  // no list: nothing to do
    ASSERT_TRUE(eventually([&] { return rastersOnDisk(dir) == 2; }));
    EXPECT_EQ(later.textureCount(), 0u) << "made ahead onto disk, not into memory";
    ASSERT_TRUE(eventually([&] { return later.poll(*star.asset(), 300, 300); }));
    ASSERT_TRUE(eventually([&] { return later.poll(*badge.asset(), 120, 120); }));
    EXPECT_EQ(later.rasterisations(), 2) << "each drawing rasterised once, ahead";
    EXPECT_EQ(later.diskLoads(), 2) << "and read back for the scene";
}

TEST_F(TextureWorkersTest, KeepOnlyFreesWhatTheNextSceneDoesNotUse) {
    TextureCache cache(renderer->sdl());
    Sprite star = Sprite::load("render/star.svg"), badge = Sprite::load("render/badge.svg");
    cache.get(*star.asset(), 100, 100);
    cache.get(*star.asset(), 400, 400);
    cache.get(*badge.asset(), 100, 100);
    ASSERT_EQ(cache.textureCount(), 3u);
    cache.keepOnly({{star.asset()->key, TextureCache::rasterSize(*star.asset(), 100, 100)}});
    EXPECT_EQ(cache.textureCount(), 1u);
    TextureCache::Size small = TextureCache::rasterSize(*star.asset(), 100, 100);
    EXPECT_EQ(cache.memoryBytes(), size_t(small.w) * size_t(small.h) * 4);
    cache.get(*star.asset(), 100, 100);
    EXPECT_EQ(cache.rasterisations(), 3) << "the kept raster is still there";
}

}  // namespace
}  // namespace eng::test
