/*
 * Keeps the list of active particle systems and advances them once a frame. ParticleSystem adds
 * and removes itself as it is enabled and disabled, which can happen in the middle of the walk, so
 * the walk and remove() share the advancing_ flag.
 */
#include "engine/particles/ParticleSubsystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {

ParticleSubsystem* ParticleSubsystem::current() {
    Engine* engine = Engine::current();
    ParticleSubsystem* particles = engine ? engine->subsystem<ParticleSubsystem>() : nullptr;
    static bool told = false;
    if (!particles && !told) {
        told = true;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "particle systems stand still: the engine has no ParticleSubsystem");
    }
    return particles;
}

void ParticleSubsystem::onPhase(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    float dt = Engine::get().time().deltaTime();
    if (dt <= 0.0f) return;
    advancing_ = true;
    // Systems that start during this walk (a hit handler shows one) move from the next frame.
    size_t count = systems_.size();
    // By index, since add() may grow the vector during advance() and invalidate iterators. A slot
    // emptied during the walk is skipped.
    for (size_t i = 0; i < count; ++i)
        if (ParticleSystem* s = systems_[i].get()) s->advance(dt);
    advancing_ = false;
    std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
}

int ParticleSubsystem::systemCount() const {
    return static_cast<int>(std::count_if(systems_.begin(), systems_.end(),
                                          [](const Ref<ParticleSystem>& s) { return bool(s); }));
}

// Adding a system twice has no effect, so it can't be advanced twice a frame.
void ParticleSubsystem::add(ParticleSystem& system) {
    for (auto& s : systems_)
        if (s.get() == &system) return;
    systems_.emplace_back(&system);
}

// During the walk the slot is only emptied: erasing it would shift the later systems down and make
// the loop skip one. onPhase erases the empty slots afterwards.
void ParticleSubsystem::remove(ParticleSystem& system) {
    for (auto& s : systems_)
        if (s.get() == &system) s.reset();
    if (!advancing_) std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
}

}  // namespace eng
