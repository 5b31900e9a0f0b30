#pragma once
// A prop whose tap starts an animation: once from the start each tap, or switched on and off
// together with its sound and its animator.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class Click_Start_Animation : public Click_Animate {
  public:
    eng::Ref<eng::Animation> animationOfObject;
    eng::Ref<eng::Animator> animatorOfObject;
    /// Every tap plays the sound and the animation from the start; no toggle.
    bool isOneTimeAnimation = false;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
