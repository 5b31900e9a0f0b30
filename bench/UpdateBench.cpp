// The per-frame update of a busy room: 500 active objects under the canvas, each with a small
// behaviour running a routine (waits and steps) and one or two looping tweens (a ping-pong move,
// every other one a fade too). Budget: 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kObjects = 500;

// Like the rooms' idle behaviours: wait a while, take a step, wait for a condition.
struct Idler : Component {
    int seed = 0;
    int steps = 0;
    explicit Idler(int s) : seed(s) {}
    void start() override { startRoutine(idle()); }
    Routine idle() {
        for (;;) {
            co_await waitSeconds(0.1f * float(1 + (seed + steps) % 7));
            ++steps;
            co_await nextFrame();
            ++steps;
            co_await waitUntil([this] { return steps % 2 == 0; });
        }
    }
};

std::unique_ptr<Engine> busyRoom(bool withBehaviours, bool withTweens) {
    auto engine = std::make_unique<Engine>();
    engine->addSubsystem(std::make_unique<TweenManager>(*engine));
    Tween::reserve(10000, 5000);
    engine->scenes().registerScene("Busy", [=](Scene&) {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        for (int i = 0; i < kObjects; ++i) {
            GameObject* o = GameObject::create("Item", &canvas->transform());
            o->transform().setLocalPosition(
                {float(i % 25) * 70.0f - 840.0f, float(i / 25) * 50.0f - 500.0f, 0.0f});
            Image* image = o->addComponent<Image>();
            if (withBehaviours) o->addComponent<Idler>(i);
            if (!withTweens) continue;
            Vec3 p = o->transform().position();
            Tween::move(o->transform(), p + Vec3{0.5f, 0.25f, 0.0f}, 0.5f + 0.01f * float(i % 50))
                .ease(Ease::InOutSine)
                .loops(-1, LoopType::PingPong);
            if (i % 2 == 0) Tween::fade(*image, 0.2f, 1.0f).loops(-1, LoopType::PingPong);
        }
    });
    engine->scenes().loadScene("Busy");
    engine->scenes().endOfFrame();
    for (int i = 0; i < 10; ++i) engine->tick(kFrame);  // started, routines waiting
    return engine;
}

void run(benchmark::State& state, bool withBehaviours, bool withTweens) {
    std::unique_ptr<Engine> engine = busyRoom(withBehaviours, withTweens);
    for (auto _ : state) engine->tick(kFrame);
    state.counters["tweens"] = double(engine->subsystem<TweenManager>()->liveTweens());
    state.counters["routines"] = double(engine->routines().count());
}

void BM_BusyRoomFrame(benchmark::State& state) {
    run(state, true, true);
}
void BM_BusyRoomFrameBehavioursOnly(benchmark::State& state) {
    run(state, true, false);
}
void BM_BusyRoomFrameTweensOnly(benchmark::State& state) {
    run(state, false, true);
}

}  // namespace

BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyRoomFrameBehavioursOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyRoomFrameTweensOnly)->Unit(benchmark::kMicrosecond);
