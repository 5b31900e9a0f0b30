/*
 * Plays the wobble while one tween swells the splat, then starts a second that fades its image.
 */
#include "game/rooms/tub/bombs/SlimeEffect.h"

#include "engine/anim/Animation.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

namespace game {

void SlimeEffect::start() {
    if (auto* animation = getComponent<eng::Animation>()) animation->play();
    eng::Ref<SlimeEffect> self(this);
    eng::Tween::scale(transform(), kSwellScale, kSwellSeconds).onComplete([self] {
        // The splat may be destroyed before the swell ends.
        if (!self) return;
        if (auto* image = self->getComponent<eng::Image>())
            eng::Tween::fade(*image, 0.0f, kFadeSeconds);
    });
}

}  // namespace game
