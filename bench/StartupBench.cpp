// Start to first drawn frame with the art cache warm: opening SDL, the engine and every module,
// building the first scene and drawing it once (headless, 1920 x 1080). Budget: 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"

namespace {

void startToFirstFrame(const std::string& dataDir) {
    eng::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.seed = 1;
    eng::Application app(options);
    if (!app.open(game::kGameName)) return;
    game::registerScenes(app.engine().scenes());
    app.begin(game::firstSceneName());
    app.step();
    app.renderer()->renderFrame();
}

void BM_StartToFirstFrame(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "vm-bench-startup").string();
    startToFirstFrame(dir);  // warms the art cache on disk
    for (auto _ : state) startToFirstFrame(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
