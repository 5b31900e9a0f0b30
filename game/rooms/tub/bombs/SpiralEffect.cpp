#include "game/rooms/tub/bombs/SpiralEffect.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

constexpr int kMinWait = 3, kMaxWaitExclusive = 6;
constexpr float kMinSize = 0.5f, kMaxSize = 2.0f;

}  // namespace

void SpiralEffect::start() {
    startRoutine(sweep());
}

eng::Routine SpiralEffect::sweep() {
    for (;;) {
        startMoving();
        co_await eng::waitSeconds(
            static_cast<float>(eng::Engine::get().random().range(kMinWait, kMaxWaitExclusive)));
    }
}

void SpiralEffect::startMoving() {
    eng::Random& random = eng::Engine::get().random();
    if (auto* ps = getComponent<eng::ParticleSystem>()) {
        float size = random.range(kMinSize, kMaxSize);
        ps->startSize = {size, size};
    }
    std::string path = "path" + std::to_string(random.range(0, kPaths));
    // The sweep before goes on forever; the new path takes over from it.
    eng::Tween::killTweensOf(transform());
    // The paths are drawn around the tub in the sparkles' parent's units.
    eng::PathOptions options;
    options.local = true;
    eng::Tween::moveAlongPath(transform(), path, kRunSeconds, options)
        .ease(eng::Ease::Linear)
        .loops(-1, eng::LoopType::PingPong);
}

}  // namespace game
