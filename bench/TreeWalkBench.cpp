// What a frame costs as the room fills with things that only sit there. A room of N objects in
// shelves of ten under the canvas: a few of them move every frame, the rest carry a picture and a
// component with no per-frame work, and one in eight is a box collider (a holder, say). The frame
// should cost about what the moving ones need, whatever N is. A second measure draws a row of
// pictures of which only a few are on screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/AssetRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShelf = 10;

// Sways its object a little every frame, as a bobbing toy does.
struct Swayer : Component {
    float phase = 0.0f;
    void update() override {
        phase += kFrame;
        Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, std::sin(phase) * 5.0f, p.z});
    }
};

// Owned and shown, but with nothing to do each frame.
struct Keepsake : Component {
    int kind = 0;
    void awake() override { kind = 1; }
};

std::unique_ptr<Engine> room(int total, int moving) {
    auto engine = std::make_unique<Engine>();
    engine->addSubsystem(std::make_unique<Physics2D>());
    engine->scenes().registerScene("Room", [=](Scene&) {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        GameObject* shelf = nullptr;
        int every = moving > 0 ? total / moving : total + 1;
        for (int i = 0; i < total; ++i) {
            if (i % kShelf == 0) shelf = GameObject::create("Shelf", &canvas->transform());
            GameObject* item = GameObject::create("Item", &shelf->transform());
            item->transform().setLocalPosition({float(i % kShelf) * 60.0f, 0.0f, 0.0f});
            item->addComponent<Image>();
            if (i % every == 0)
                item->addComponent<Swayer>();
            else
                item->addComponent<Keepsake>();
            if (i % 8 == 0) item->addComponent<BoxCollider2D>()->size = {50.0f, 50.0f};
        }
    });
    engine->scenes().loadScene("Room");
    engine->scenes().endOfFrame();
    for (int i = 0; i < 5; ++i) engine->tick(kFrame);
    return engine;
}

void BM_RoomFrame(benchmark::State& state) {
    int total = int(state.range(0)), moving = int(state.range(1));
    std::unique_ptr<Engine> engine = room(total, moving);
    for (auto _ : state) engine->tick(kFrame);
    state.counters["objects"] = total;
    state.counters["moving"] = moving;
}

// A long row of pictures, 16 of them inside the 1920 x 1080 view whatever the length.
void BM_DrawMostlyOffScreen(benchmark::State& state) {
    int total = int(state.range(0));
    AssetRoot::set(VM_SOURCE_DIR "/tests/data");
    Engine engine;
    Renderer* renderer = engine.addSubsystem(std::make_unique<Renderer>());
    engine.scenes().registerScene("Row", [=](Scene&) {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        for (int i = 0; i < total; ++i) {
            GameObject* item = GameObject::create("Item", &canvas->transform());
            item->transform().setLocalPosition({float(i) * 120.0f - 1000.0f, 0.0f, 0.0f});
            item->addComponent<Image>()->sprite = Sprite::load("render/quadrants.svg");
        }
    });
    engine.scenes().loadScene("Row");
    engine.scenes().endOfFrame();
    engine.tick(kFrame);
    for (auto _ : state) renderer->renderFrame();
    state.counters["objects"] = total;
}

}  // namespace

BENCHMARK(BM_RoomFrame)
    ->Args({1000, 10})
    ->Args({4000, 10})
    ->Args({16000, 10})
    ->Args({16000, 100})
    ->Args({16000, 1000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMostlyOffScreen)->Arg(16)->Arg(240)->Arg(2400)->Unit(benchmark::kMicrosecond);
