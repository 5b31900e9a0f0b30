#pragma once
// A picture frame: each tap shows the next picture, or, with frame animation, starts the next
// of four animated pictures with its tune; the fifth tap switches the picture off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class ChangeFrames : public Click_Animate {
  public:
    using Sprites = std::vector<eng::Sprite>;
    /// Seconds each animation frame shows.
    static constexpr float kFrameSeconds = 0.1f;

    /// The still pictures, in tap order.
    Sprites framses;
    /// The four animated pictures.
    Sprites frame1, frame2, frame3, frame4;
    /// The set the frame routine shows.
    Sprites frameAnimation;
    /// The animated picture the next tap starts (4: switch off).
    int animationNumber = 0;
    int counter = 0;
    bool isFrameAnimationIncleded = false;
    /// One tune per animated picture.
    std::vector<eng::AudioClip> frameAnimationSounds;

    void onPointerClick(eng::PointerEventData& e) override;

  private:
    eng::Routine frameRoutine();
    eng::Image* pictureImage() const;
    eng::RoutineHandle running_;
};

}  // namespace game
