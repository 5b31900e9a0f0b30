#pragma once
// The unicorn's animation clips, one per "Unicorn State" id, kept as text files under
// anim/unicorn/ in the asset folder.
#include <memory>
#include <span>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

namespace game {

struct UnicornState {
    int id;            // a "Unicorn State" value
    const char* clip;  // anim/unicorn/<clip>.clip, also the animator state's name
};

class UnicornClips {
  public:
    /// Every state id with its clip, idle first.
    static std::span<const UnicornState> states();
    /// The clip of a state, read once per run; null (logged) when its file is missing.
    static std::shared_ptr<const eng::AnimationClip> clip(const char* name);
    /// Gives the animator a state and a "Unicorn State" rule for every id; idle is the default.
    static void addStatesTo(eng::Animator& animator);
};

}  // namespace game
