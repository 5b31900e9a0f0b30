// Drawing cost: a scene of 500 images through the engine against raw SDL drawing the same
// cached textures at the same places with the same headless 1920 x 1080 software renderer.
// The engine's frame may cost at most 1.25 times the raw one. Those large images are bound by
// filling pixels, so the engine's own cost hardly shows; 10,000 small moving sprites are the
// yardstick for it (the same 1.25 budget).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AssetRoot.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace eng;

constexpr int kImages = 500;

struct RawQuad {
    SDL_Texture* texture;
    SDL_Vertex vertices[4];
};

struct Stage {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Renderer* renderer = nullptr;
    std::vector<RawQuad> raw;

    Stage() {
        AssetRoot::set(VM_SOURCE_DIR "/tests/data");
        engine->scenes().registerScene("Bench", [](Scene&) {});
        engine->scenes().loadScene("Bench");
        engine->scenes().endOfFrame();
        renderer = engine->addSubsystem(std::make_unique<Renderer>());
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();

        const char* art[] = {"render/star.svg", "render/badge.svg", "render/quadrants.svg",
                             "render/white.svg"};
        const float sides[] = {90.0f, 120.0f, 160.0f};
        Random& random = engine->random();
        std::vector<Image*> images;
        for (int i = 0; i < kImages; ++i) {
            GameObject* o = GameObject::create("Item", &canvas->transform());
            o->transform().setLocalPosition(
                {random.range(-900.0f, 900.0f), random.range(-500.0f, 500.0f), 0.0f});
            if (i % 10 == 0) o->transform().setLocalRotationZ(random.range(0.0f, 360.0f));
            auto* image = o->addComponent<Image>();
            image->sprite = Sprite::load(art[i % 4]);
            float side = sides[i % 3];
            image->size = {side, side};
            images.push_back(image);
        }
        renderer->renderFrame();  // rasterises every size once

        Affine toPixel = Renderer::worldToPixel();
        for (Image* image : images) {
            Affine m = toPixel * image->transform().localToWorld();
            Rect r = image->localRect();
            float pxW = r.w * std::sqrt(m.a * m.a + m.b * m.b);
            float pxH = r.h * std::sqrt(m.c * m.c + m.d * m.d);
            RawQuad q{renderer->textures().get(*image->sprite.asset(), pxW, pxH), {}};
            const Vec2 corners[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k) {
                Vec2 p = m.apply({r.x + corners[k].x * r.w, r.y + corners[k].y * r.h});
                q.vertices[k] = {
                    {p.x, p.y}, {255, 255, 255, 255}, {corners[k].x, 1 - corners[k].y}};
            }
            raw.push_back(q);
        }
    }

    void rawFrame() {
        SDL_Renderer* r = renderer->sdl();
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawColor(r, 0xFB, 0xF5, 0xFC, 0xFF);
        SDL_RenderClear(r);
        for (RawQuad& q : raw) SDL_RenderGeometry(r, q.texture, q.vertices, 4, indices, 6);
        SDL_RenderPresent(r);
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

void BM_EngineFrame(benchmark::State& state) {
    Stage& s = stage();
    for (auto _ : state) s.renderer->renderFrame();
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_RawSdlFrame(benchmark::State& state) {
    Stage& s = stage();
    for (auto _ : state) s.rawFrame();
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so the ratio is not skewed by the machine's drift.
// Times a frame through the engine and the same frame drawn raw, one after the other in each
// iteration, after an untimed preparation; reports both and their ratio.
template <class Prepare, class EngineFrame, class RawFrame>
void timeSideBySide(benchmark::State& state, Prepare prepare, EngineFrame engineFrame,
                    RawFrame rawFrame) {
    using Clock = std::chrono::steady_clock;
    double engine = 0.0, raw = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        auto t0 = Clock::now();
        engineFrame();
        auto t1 = Clock::now();
        rawFrame();
        auto t2 = Clock::now();
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
        raw += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = double(state.iterations());
    state.counters["engine_ms"] = engine / n;
    state.counters["raw_ms"] = raw / n;
    state.counters["ratio"] = raw > 0.0 ? engine / raw : 0.0;
}

void BM_EngineOverRaw(benchmark::State& state) {
    Stage& s = stage();
    timeSideBySide(
        state, [] {}, [&s] { s.renderer->renderFrame(); }, [&s] { s.rawFrame(); });
}
BENCHMARK(BM_EngineOverRaw)->Unit(benchmark::kMillisecond);

// What the disk cache saves at start: rasterising the art against loading its PNG copy.
void BM_FirstDrawOfArt(benchmark::State& state) {
    Stage& s = stage();
    bool fromDisk = state.range(0) == 1;
    std::string dir = (std::filesystem::temp_directory_path() / "vm-bench-art-cache").string();
    const char* art[] = {"render/star.svg", "render/badge.svg", "render/quadrants.svg"};
    for (auto _ : state) {
        TextureCache cache(s.renderer->sdl());
        if (fromDisk) cache.setDiskCacheDir(dir);
        for (const char* path : art)
            benchmark::DoNotOptimize(cache.get(*Sprite::load(path).asset(), 400, 400));
    }
    state.SetLabel(fromDisk ? "PNG copies" : "rasterised");
}
BENCHMARK(BM_FirstDrawOfArt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 10,000 sprites of 16 x 16 pixels drifting across the screen: what the engine adds per object
// (walking, transforms, lookups) against a raw loop placing the same textures with SDL.
struct Swarm {
    static constexpr int kSprites = 10000;
    static constexpr float kSide = 16.0f;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Renderer* renderer = nullptr;
    std::vector<Transform*> transforms;
    std::vector<SDL_Texture*> textures;
    std::vector<Vec2> places, speeds;

    Swarm() {
        AssetRoot::set(VM_SOURCE_DIR "/tests/data");
        engine->scenes().registerScene("Swarm", [](Scene&) {});
        engine->scenes().loadScene("Swarm");
        engine->scenes().endOfFrame();
        renderer = engine->addSubsystem(std::make_unique<Renderer>());
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        const char* art[] = {"render/star.svg", "render/badge.svg", "render/quadrants.svg",
                             "render/white.svg"};
        Random& random = engine->random();
        for (int i = 0; i < kSprites; ++i) {
            GameObject* o = GameObject::create("Mote", &canvas->transform());
            auto* image = o->addComponent<Image>();
            image->sprite = Sprite::load(art[i % 4]);
            image->size = {kSide, kSide};
            places.push_back({random.range(-950.0f, 950.0f), random.range(-530.0f, 530.0f)});
            speeds.push_back({random.range(-3.0f, 3.0f), random.range(-3.0f, 3.0f)});
            transforms.push_back(&o->transform());
            textures.push_back(renderer->textures().get(*image->sprite.asset(), kSide, kSide));
        }
        renderer->renderFrame();  // rasterises once
    }

    void move() {
        for (size_t i = 0; i < places.size(); ++i) {
            Vec2& p = places[i];
            p = {p.x + speeds[i].x, p.y + speeds[i].y};
            if (p.x < -960.0f || p.x > 960.0f) speeds[i].x = -speeds[i].x;
            if (p.y < -540.0f || p.y > 540.0f) speeds[i].y = -speeds[i].y;
        }
    }
    // Both sides draw the same moved sprites; the engine's are placed through their transforms
    // beforehand, as a frame's update would, so its draw works out every world placement anew.
    void place() {
        move();
        for (size_t i = 0; i < places.size(); ++i)
            transforms[i]->setLocalPosition({places[i].x, places[i].y, 0.0f});
    }
    void rawFrame() {
        SDL_Renderer* r = renderer->sdl();
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawColor(r, 0xFB, 0xF5, 0xFC, 0xFF);
        SDL_RenderClear(r);
        const float h = kSide * 0.5f;
        for (size_t i = 0; i < places.size(); ++i) {
            // Canvas units are pixels here, y up, origin at the centre.
            float x = 960.0f + places[i].x, y = 540.0f - places[i].y;
            SDL_Vertex v[4] = {{{x - h, y - h}, {255, 255, 255, 255}, {0, 0}},
                               {{x + h, y - h}, {255, 255, 255, 255}, {1, 0}},
                               {{x + h, y + h}, {255, 255, 255, 255}, {1, 1}},
                               {{x - h, y + h}, {255, 255, 255, 255}, {0, 1}}};
            SDL_RenderGeometry(r, textures[i], v, 4, indices, 6);
        }
        SDL_RenderPresent(r);
    }
};

void BM_SwarmEngineOverRaw(benchmark::State& state) {
    static Swarm swarm;
    timeSideBySide(
        state, [] { swarm.place(); }, [] { swarm.renderer->renderFrame(); },
        [] { swarm.rawFrame(); });
}
BENCHMARK(BM_SwarmEngineOverRaw)->Unit(benchmark::kMillisecond);

}  // namespace
