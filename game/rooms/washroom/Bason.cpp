/*
 * Each tap flips the water's state, then brings the sound, the fill level and the running-water
 * object into line with it.
 */
#include "game/rooms/washroom/Bason.h"

#include "engine/tween/Tween.h"

namespace game {

void Bason::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        isOn = false;
        stopSound();
        if (basonFillLayer) {
            // The running fill must end first, or two tweens would drive the same amount in
            // opposite directions.
            eng::Tween::killTweensOf(static_cast<eng::Component&>(*basonFillLayer));
            eng::Tween::fillAmount(*basonFillLayer, 0.0f, kDrainSeconds);
        }
    } else {
        playSoundOnce();
        isOn = true;
        if (basonFillLayer) {
            eng::Tween::killTweensOf(static_cast<eng::Component&>(*basonFillLayer));
            eng::Tween::fillAmount(*basonFillLayer, 1.0f, kFillSeconds);
        }
    }
    if (animation_Object) animation_Object->setActive(isOn);
}

}  // namespace game
