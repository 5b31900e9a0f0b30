/*
 * Reveals hidden items one at a time while a splash plays, pausing between them.
 */
#include "game/rooms/bath/DropIntoTub.h"

namespace game::dropIntoTub {

void hideAll(const Items& items) {
    for (auto& item : items)
        if (item) item->setActive(false);
}

eng::Routine drop(Items items, eng::Ref<eng::ParticleSystem> splash) {
    if (splash) splash->play();
    co_await eng::waitSeconds(kFirstDelay);
    for (auto& item : items) {
        if (item) item->setActive(true);
        // An empty entry still takes its turn, so the rhythm stays even.
        co_await eng::waitSeconds(kBetweenItems);
    }
    if (splash) splash->stop();
}

}  // namespace game::dropIntoTub
