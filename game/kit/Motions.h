#pragma once
// The small motions that give the rooms life, as clips (so a room's start, which kills every
// running tween, never stops them): a bounce that answers a tap, a pulse that asks for one, a
// wobble, a wobble that swells, and the endless sway of a decoration.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace game::motion {

using Clip = std::shared_ptr<const eng::AnimationClip>;

/// Scale 1 to `to` and back over seconds: the answer to a tap (art style: 1.1).
Clip bounce(const char* name, float to = 1.1f, float seconds = 0.4f);
/// "Touch me": a swell to `to` and back over seconds, again every everySeconds.
Clip pulse(const char* name, float to, float seconds, float everySeconds);
/// Rotation to +degrees, -degrees and back to 0 over seconds; looping when asked.
Clip wobble(const char* name, float degrees, float seconds, bool looping = false);
/// A wobble while the scale goes from `from` to `to` (a sweet swelling before it bursts).
Clip wobbleAndScale(const char* name, float degrees, float seconds, float from, float to);

/// A decoration's endless swing: degrees of rotation each way over seconds (a Wavy).
struct Sway {
    float degrees, seconds;
};
/// Sways the object for ever; each picks its own phase when the room starts.
void sway(eng::GameObject& object, Sway sway);

}  // namespace game::motion
