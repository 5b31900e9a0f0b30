#pragma once
// The small panels of designs the child picks from (the swab sticks, the eye droppers, the
// plasters): they open with a pop and a chime over their backdrop, and close with a pop.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game::selector {

/// Seconds of each half of a pop (to 1.1 and back to 1).
inline constexpr float kPopSeconds = 0.3f;

/// Swells the object to 1.1 and back, then calls then (when given).
void pop(eng::Transform& what, std::function<void()> then = {});
/// Shows the selector and its backdrop (its parent) with the appear sound and a pop, then plays
/// its legacy animation.
void open(eng::GameObject& selector, eng::AudioSource* appear);
/// Pops the selector, then hides it and its backdrop; nothing when it is not shown.
void close(eng::GameObject& selector);

}  // namespace game::selector
