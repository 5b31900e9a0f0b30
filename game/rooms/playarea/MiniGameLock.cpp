/*
 * Answers a click with shake and sound, each skipped when unset.
 */
#include "game/rooms/playarea/MiniGameLock.h"

namespace game {

void MiniGameLock::onPointerClick(eng::PointerEventData&) {
    if (shake) shake->play();
    if (audioSource) audioSource->play();
}

}  // namespace game
