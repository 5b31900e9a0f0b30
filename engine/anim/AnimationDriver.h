#pragma once
// The common part of Animator and Animation: while active and enabled it is registered with the
// AnimationSubsystem, which moves it on once per frame after update.
#include "engine/core/Component.h"

namespace eng {

class AnimationDriver : public Component {
  public:
    void onEnable() override;
    void onDisable() override;
    /// Moves the animation on by dt seconds of scaled time (the frame's deltaTime).
    virtual void advance(float dt) = 0;
};

}  // namespace eng
