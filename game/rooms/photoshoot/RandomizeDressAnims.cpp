/*
 * Runs one endless routine from start(). The wait comes before the check for an empty list, so
 * even with nothing to play each round pauses instead of spinning and holding up the game.
 */
#include "game/rooms/photoshoot/RandomizeDressAnims.h"

#include "engine/core/Engine.h"

namespace game {

void RandomizeDressAnims::start() {
    startRoutine(playAtRandom());
}

eng::Routine RandomizeDressAnims::playAtRandom() {
    eng::Random& random = eng::Engine::get().random();
    for (;;) {
        // The range leaves out its upper end, hence the + 1: the waits are 3, 4 or 5 seconds.
        co_await eng::waitSeconds(static_cast<float>(random.range(kMinSeconds, kMaxSeconds + 1)));
        if (adAnimations.empty()) continue;
        const int pick = random.range(0, static_cast<int>(adAnimations.size()));
        if (eng::Animation* animation = adAnimations[static_cast<size_t>(pick)].get())
            animation->play();
    }
}

}  // namespace game
