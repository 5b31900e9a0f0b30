// Scene changes as the child makes them: a background load behind the loading screen, frame by
// frame, in a headless game at 1920 x 1080. Budgets: no frame of the change over 33 ms on the
// main thread, a change's work within 100 ms once the art is cached on disk, a first visit of
// a run no slower than 1.5 times a later one. Also the resident memory once every room was seen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/audio/AudioCache.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"

namespace {

namespace fs = std::filesystem;
namespace C = game::GameConstants;

const std::vector<std::string>& tour() {
    static const std::vector<std::string> scenes = {
        std::string(C::Main_Menu_SN), std::string(C::Living_Room_SN), std::string(C::Bath_SN),
        std::string(C::character_Selection_SN)};
    return scenes;
}

using bench::Change;
using bench::freshFolder;
using bench::residentMb;
using Game = bench::HeadlessGame;

void report(benchmark::State& state, const std::vector<Change>& changes) {
    double longest = 0.0, ready = 0.0, main = 0.0;
    for (const Change& c : changes) {
        longest = std::max(longest, c.longestFrameMs);
        ready += c.readyMs;
        main += c.mainMs;
    }
    double n = double(std::max<size_t>(changes.size(), 1));
    state.counters["longest_frame_ms"] = longest;
    state.counters["ready_ms"] = ready / n;
    state.counters["main_thread_ms"] = main / n;
}

// Every scene of the tour, first visit of a run: the art cache on disk empty (0) or full (1).
void BM_FirstVisit(benchmark::State& state) {
    bool diskWarm = state.range(0) == 1;
    size_t scene = size_t(state.range(1));
    fs::path dir = freshFolder("first");
    if (diskWarm) {
        Game warming(dir);
        for (const std::string& name : tour()) warming.changeTo(name);
    }
    std::vector<Change> changes;
    for (auto _ : state) {
        state.PauseTiming();
        if (!diskWarm) fs::remove_all(dir);
        Game game(dir);
        state.ResumeTiming();
        changes.push_back(game.changeTo(tour()[scene]));
    }
    report(state, changes);
    state.SetLabel(tour()[scene] + (diskWarm ? ", art on disk" : ", nothing cached"));
    fs::remove_all(dir);
}
BENCHMARK(BM_FirstVisit)
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A later visit in the same run, after the rest of the tour; headless (0) or in a 1920 x 1080
// window (1), drawn every frame.
void BM_LaterVisit(benchmark::State& state) {
    size_t scene = size_t(state.range(0));
    fs::path dir = freshFolder("later");
    Game game(dir, state.range(1) == 1);
    for (const std::string& name : tour()) game.changeTo(name);
    std::vector<Change> changes;
    for (auto _ : state) {
        state.PauseTiming();
        game.changeTo(tour()[(scene + 1) % tour().size()]);
        state.ResumeTiming();
        changes.push_back(game.changeTo(tour()[scene]));
    }
    report(state, changes);
    state.counters["resident_mb"] = residentMb();
    state.counters["textures_mb"] =
        double(game.app().renderer()->textures().memoryBytes()) / (1 << 20);
    state.counters["texts_mb"] = double(game.app().renderer()->texts().memoryBytes()) / (1 << 20);
    state.counters["clips_mb"] = double(eng::AudioCache::memoryBytes()) / (1 << 20);
    state.SetLabel(tour()[scene] + (state.range(1) == 1 ? ", window" : ", headless"));
    fs::remove_all(dir);
}
BENCHMARK(BM_LaterVisit)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A window's driver first readies its picture drawing (a blended, scaled texture) when it draws
// one: a bare window that never did holds less than any program that shows a picture.
void drawOnePicture(SDL_Renderer* renderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0xFF, 0x80, 0xC0, 0x80));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Color white{0xFF, 0xFF, 0xFF, 0xFF};
    const SDL_Vertex corners[3] = {
        {{0, 0}, white, {0, 0}}, {{900, 0}, white, {1, 0}}, {{0, 700}, white, {0, 1}}};
    for (int i = 0; i < 3; ++i) {
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
}

// What the same process holds with the engine open and an empty scene: the share above it is
// the game's; headless (0) or with a 1920 x 1080 window that has shown one picture (1). Run on
// its own (--benchmark_filter) so earlier runs leave nothing behind.
void BM_BareEngine(benchmark::State& state) {
    fs::path dir = freshFolder("bare");
    eng::LaunchOptions options;
    options.headless = state.range(0) == 0;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    options.dataDir = dir.string();
    for (auto _ : state) {
        eng::Application app(options);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        app.open(game::kGameName);
        app.engine().scenes().registerScene("Empty", [](eng::Scene&) {});
        app.begin("Empty");
        for (int i = 0; i < 3; ++i) app.step();
        if (!options.headless) drawOnePicture(app.renderer()->sdl());
        state.counters["resident_mb"] = residentMb();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_BareEngine)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
