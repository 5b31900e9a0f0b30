#include "game/rooms/tub/bombs/DropIntoTub.h"

namespace game::dropIntoTub {

void hideAll(const Items& items) {
    for (auto& item : items)
        if (item) item->setActive(false);
}

eng::Routine drop(Items items, eng::Ref<eng::ParticleSystem> splash,
                  eng::Ref<eng::AudioSource> sound, eng::AudioClip landSound) {
    if (splash) splash->play();
    co_await eng::waitSeconds(kFirstDelay);
    for (auto& item : items) {
        if (item) {
            item->setActive(true);
            // One-shots: a landing sound runs a little longer than the gap to the next item.
            if (sound) sound->playOneShot(landSound);
        }
        co_await eng::waitSeconds(kBetweenItems);
    }
    if (splash) splash->stop();
}

}  // namespace game::dropIntoTub
