// Every scene of the game side by side, visited in one run the way a child goes from one to the
// next (headless, 1920 x 1080, art made on worker threads, the art cache on disk warmed by an
// earlier run): the work of each change behind the loading screen (budget 100 ms), the scene's
// frame drawn through the engine against SDL alone drawing the same triangles with the same
// textures (budget 1.25 x), and the resident memory once it is shown (budget 150 MB).
// VM_TOUR_WINDOW=1 tours in a 1920 x 1080 window instead, to measure what a window adds.
// tools/measure-scenes.sh puts these beside the update and start-up figures in one table.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Engine.h"
#include "tools/playroom/PlayroomScene.h"
#include "tools/sampler/EngineSampler.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSettleFrames = 30;  // the scene's opening moves, before it is drawn and timed

struct Tour {
    bench::fs::path dir = bench::freshFolder("tour");
    bool inWindow = SDL_getenv("VM_TOUR_WINDOW") && std::string(SDL_getenv("VM_TOUR_WINDOW")) == "1";
    std::unique_ptr<bench::HeadlessGame> game;

    Tour() {
        // A first run leaves every scene's art on disk, as a child's earlier play would.
        {
            bench::HeadlessGame warming(dir, inWindow);
            for (const std::string& name : game::sceneNames())
                if (isGameScene(name)) warming.changeTo(name);
        }
        game = std::make_unique<bench::HeadlessGame>(dir, inWindow);
    }
    ~Tour() {
        game.reset();
        bench::fs::remove_all(dir);
    }

    static bool isGameScene(const std::string& name) {
        return name != playroom::kSceneName && name != sampler::kSceneName;
    }
};

Tour& tour() {
    static Tour t;
    return t;
}

void drawRaw(SDL_Renderer* r, const std::vector<eng::Renderer::DrawCall>& calls) {
    SDL_SetRenderDrawColor(r, 0xFB, 0xF5, 0xFC, 0xFF);
    SDL_RenderClear(r);
    for (const eng::Renderer::DrawCall& c : calls)
        SDL_RenderGeometry(r, c.texture, c.vertices.data(), int(c.vertices.size()),
                           c.indices.empty() ? nullptr : c.indices.data(), int(c.indices.size()));
    SDL_RenderPresent(r);
}

void BM_Scene(benchmark::State& state, const std::string& name) {
    bench::HeadlessGame& game = *tour().game;
    bench::Change change = game.changeTo(name);
    // Its opening moments are timed too: the update figure of a scene no busier benchmark has.
    Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < kSettleFrames; ++i) game.app().engine().tick(1.0f / 60.0f);
    double updateUs = bench::millisSince(start) * 1000.0 / kSettleFrames;
    eng::Renderer& renderer = *game.app().renderer();

    std::vector<eng::Renderer::DrawCall> calls;
    renderer.recordDraws(&calls);
    renderer.renderFrame();
    renderer.recordDraws(nullptr);

    double engine = 0.0, raw = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.renderFrame();
        auto t1 = Clock::now();
        drawRaw(renderer.sdl(), calls);
        auto t2 = Clock::now();
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
        raw += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["opening_update_us"] = updateUs;
    state.counters["change_ms"] = change.mainMs;
    state.counters["longest_frame_ms"] = change.longestFrameMs;
    state.counters["draws"] = double(calls.size());
    state.counters["engine_draw_ms"] = engine / n;
    state.counters["raw_draw_ms"] = raw / n;
    state.counters["draw_ratio"] = raw > 0.0 ? engine / raw : 0.0;
    state.counters["resident_mb"] = bench::residentMb();
    state.counters["textures_mb"] = double(renderer.textures().memoryBytes()) / (1 << 20);
    state.counters["clips_mb"] = double(eng::AudioCache::memoryBytes()) / (1 << 20);
    // What the heap holds for the game, and what it has free (partly handed back already).
    struct mallinfo2 heap = mallinfo2();
    state.counters["heap_mb"] = double(heap.uordblks + heap.hblkhd) / (1 << 20);
    state.counters["heap_free_mb"] = double(heap.fordblks) / (1 << 20);
    state.SetLabel(name);
}

// One benchmark per scene, in the game's own order, so they run as one tour.
const bool registered = [] {
    for (const std::string& name : game::sceneNames())
        if (Tour::isGameScene(name))
            benchmark::RegisterBenchmark(("BM_Scene/" + name).c_str(), BM_Scene, name)
                ->Iterations(30)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
