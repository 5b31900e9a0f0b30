#pragma once
// A toy on the shelves that comes to life by itself every few seconds, once the first-play
// lessons are over (until then nothing in the room draws the eye from the lesson).
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

class AnimationHandler : public eng::Component {
  public:
    /// Seconds between two plays.
    float timeOfAnimation = 5.0f;
    eng::Ref<eng::Animation> animationToPlay;

    void start() override;

  private:
    eng::Routine playEvery();
};

}  // namespace game
