/*
 * In AfterUpdate, dead references are dropped and a copy of the list is advanced in order; a
 * driver newly added during that pass waits for the next one.
 */
#include "engine/anim/AnimationSubsystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

void AnimationSubsystem::onPhase(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    std::erase_if(drivers_, [](const Ref<AnimationDriver>& d) { return !d; });
    const float dt = Engine::get().time().deltaTime();
    frame_ = drivers_;
    for (const Ref<AnimationDriver>& ref : frame_) {
        AnimationDriver* d = ref.get();
        // Checked right before the call, because an earlier driver's advance may have disabled or
        // destroyed this one.
        if (d && d->isActiveAndEnabled() && !d->gameObject().destroyRequested()) d->advance(dt);
    }
    frame_.clear();
}

void AnimationSubsystem::add(AnimationDriver& driver) {
    Ref<AnimationDriver> ref(&driver);
    if (std::find(drivers_.begin(), drivers_.end(), ref) == drivers_.end()) drivers_.push_back(ref);
}

void AnimationSubsystem::remove(AnimationDriver& driver) {
    std::erase(drivers_, Ref<AnimationDriver>(&driver));
}

}  // namespace eng
