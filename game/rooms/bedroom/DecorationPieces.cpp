/*
 * A tap flips a toy between still and playing; isOn alone decides which, so the tune running out
 * by itself does not turn the toy off.
 */
#include "game/rooms/bedroom/DecorationPieces.h"

#include "engine/core/Engine.h"

namespace game {

void DecorationPieces::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        if (audioSource) audioSource->stop();
        isOn = false;
        if (decorationAnim) decorationAnim->stop();
        return;
    }
    if (audioSource) audioSource->play();
    isOn = true;
    // A toy with no dances listed still plays its tune and counts as on.
    if (decorationAnim && !animationNames.empty()) {
        const int pick = eng::Engine::get().random().range(0, int(animationNames.size()));
        decorationAnim->play(animationNames[size_t(pick)]);
    }
}

}  // namespace game
