/*
 * Each tap plays the sound, then either shows the next still from framses or starts the next frame
 * set in a routine. The tap handler picks the set and copies it into frameAnimation, which the
 * routine reads until the next tap stops it.
 */
#include "game/framework/clicks/ChangeFrames.h"

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace game {

eng::Image* ChangeFrames::pictureImage() const {
    return animation_Object ? animation_Object->getComponent<eng::Image>() : nullptr;
}

void ChangeFrames::onPointerClick(eng::PointerEventData&) {
    eng::Image* picture = pictureImage();
    if (!audioSource || !picture) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "frame '%s' has no sound or no picture",
                    gameObject().name().c_str());
        return;
    }
    audioSource->play();
    if (counter >= static_cast<int>(framses.size())) counter = 0;
    if (isFrameAnimationIncleded) {
        const Sprites* sets[] = {&frame1, &frame2, &frame3, &frame4};
        if (animationNumber >= 0 && animationNumber < 4) frameAnimation = *sets[animationNumber];
        // The previous loop must end first, or two routines would write sprites to the same
        // picture.
        stopRoutine(running_);
        picture->setEnabled(true);
        // After the fourth set animationNumber is 4, so this tap hides the picture and returns to
        // 0; the next tap starts frame1 again.
        if (animationNumber >= 4 || animationNumber < 0) {
            picture->setEnabled(false);
            animationNumber = 0;
            audioSource->stop();
        } else {
            if (animationNumber < static_cast<int>(frameAnimationSounds.size()))
                audioSource->clip = frameAnimationSounds[animationNumber];
            audioSource->play();
            ++animationNumber;
            running_ = startRoutine(frameRoutine());
        }
    } else if (!framses.empty()) {
        audioSource->play();
        picture->sprite = framses[counter];
        picture->setEnabled(true);
        picture->setNativeSize();
    }
    ++counter;
}

eng::Routine ChangeFrames::frameRoutine() {
    // A set of n pictures shows its first n-1 in turn: the last closes the loop.
    size_t i = 0;
    while (!frameAnimation.empty()) {
        // With four pictures the index runs 0, 1, 2, 0; a single picture stays at 0.
        if (i + 1 == frameAnimation.size() || i >= frameAnimation.size()) i = 0;
        if (eng::Image* picture = pictureImage()) picture->sprite = frameAnimation[i];
        ++i;
        co_await eng::waitSeconds(kFrameSeconds);
    }
}

}  // namespace game
