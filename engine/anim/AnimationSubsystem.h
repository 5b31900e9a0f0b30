#pragma once
// Moves every active Animator and Animation on in the AfterUpdate phase, by the frame's scaled
// delta time (a time scale of 0 freezes them), in the order they were enabled.
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AnimationSubsystem : public Subsystem {
  public:
    /// AfterUpdate: moves every registered animation on by the frame's deltaTime.
    void onPhase(FramePhase phase) override;

    /// Called by the components as they are enabled and disabled.
    void add(AnimationDriver& driver);
    void remove(AnimationDriver& driver);

  private:
    std::vector<Ref<AnimationDriver>> drivers_;
    std::vector<Ref<AnimationDriver>> frame_;  // this frame's list: callbacks may change drivers_
};

}  // namespace eng
