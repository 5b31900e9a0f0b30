#pragma once
// What a room's unicorn holds in its hooves, kept in step with its animator: whenever "Unicorn
// State" changes, the props animation plays the clip the room gives for the new state (the toy
// or the food that goes with the clip, or an empty-hooves clip).
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace game {

class PropsForState : public eng::Component {
  public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Animation> props;
    /// The props clip of a "Unicorn State" id.
    std::function<const char*(int)> clipOf;

    void update() override;

  private:
    int shownState_ = -1;
};

}  // namespace game
