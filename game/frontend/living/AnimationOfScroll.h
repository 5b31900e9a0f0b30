#pragma once
// The nudge of the room's scroll arrows that tells the child there is more of the room to see;
// a new player, who is still being led from room to room, is not distracted by it.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace game {

class AnimationOfScroll : public eng::Component {
  public:
    eng::Ref<eng::Animation> scrollAnimation;

    /// Plays the nudge once every first-time tutorial has run.
    void playScrollAnimation();
};

}  // namespace game
