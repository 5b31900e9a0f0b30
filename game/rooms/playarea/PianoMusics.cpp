#include "game/rooms/playarea/PianoMusics.h"

namespace game {

void PianoMusics::onPointerClick(eng::PointerEventData&) {
    if (!audioSource) return;
    // isOn alone is not enough: it stays true when the tune ends or is stopped from elsewhere.
    if (isOn && audioSource->isPlaying()) {
        isOn = false;
        audioSource->stop();
        return;
    }
    isOn = true;
    audioSource->clip = musicClips;
    audioSource->play();
}

}  // namespace game
