/*
 * Each tap refills the pool and deals random pictures from it to the frames.
 */
#include "game/frontend/living/FramesShifting.h"

#include "engine/core/Engine.h"

namespace game {

void FramesShifting::onPointerClick(eng::PointerEventData&) {
    // With 8 pictures and 3 frames the pool holds 8, 13, then 18 entries at successive taps.
    frameList.insert(frameList.end(), framesSprites.begin(), framesSprites.end());
    eng::Random& random = eng::Engine::get().random();
    for (auto& frame : frames) {
        if (frameList.empty()) break;
        const int drawn = random.range(0, static_cast<int>(frameList.size()));
        if (frame) frame->sprite = frameList[static_cast<size_t>(drawn)];
        frameList.erase(frameList.begin() + drawn);
    }
    playSoundOnce();
}

}  // namespace game
