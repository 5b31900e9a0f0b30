/*
 * Builds short animation clips from scale and rotation keys; the callers choose the size and
 * timing. The tracks have an empty name, which means the animated object itself and not a child.
 * sway() is the exception: it makes no clip but adds a Wavy component to the object.
 */
#include "game/kit/Motions.h"

#include "engine/anim/ClipBuilder.h"
#include "game/kit/Wavy.h"

namespace game::motion {
namespace {

using eng::ClipBuilder;
using eng::KeyEase;
using eng::TrackProperty;

// The swell is quicker than the return: over 0.4 s the peak comes at 0.15 s, leaving 0.25 s to
// settle.
void scaleThereAndBack(ClipBuilder& b, float to, float seconds) {
    for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
        b.track("", axis)
            .key(0.0f, 1.0f)
            .key(seconds * 0.375f, to, KeyEase::Smooth)
            .key(seconds, 1.0f, KeyEase::Smooth);
}

// The middle stretch covers twice the angle in twice the time, so the pace stays even: for 10
// degrees over 1 s, +10 comes at 0.25 s and -10 at 0.75 s.
void turnBothWays(ClipBuilder& b, float degrees, float seconds) {
    b.track("", TrackProperty::RotationZ)
        .key(0.0f, 0.0f)
        .key(seconds / 4, degrees, KeyEase::Smooth)
        .key(seconds * 3 / 4, -degrees, KeyEase::Smooth)
        .key(seconds, 0.0f, KeyEase::Smooth);
}

}  // namespace

Clip bounce(const char* name, float to, float seconds) {
    ClipBuilder b(name, seconds);
    scaleThereAndBack(b, to, seconds);
    return b.build();
}

// The clip lasts everySeconds and the last key holds scale 1 until it loops, so everySeconds
// should be longer than seconds.
Clip pulse(const char* name, float to, float seconds, float everySeconds) {
    ClipBuilder b(name, everySeconds);
    b.loop();
    for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
        b.track("", axis)
            .key(0.0f, 1.0f)
            .key(seconds / 2, to, KeyEase::Smooth)
            .key(seconds, 1.0f, KeyEase::Smooth)
            .key(everySeconds, 1.0f);
    return b.build();
}

Clip wobble(const char* name, float degrees, float seconds, bool looping) {
    ClipBuilder b(name, seconds);
    b.loop(looping);
    turnBothWays(b, degrees, seconds);
    return b.build();
}

Clip wobbleAndScale(const char* name, float degrees, float seconds, float from, float to) {
    ClipBuilder b(name, seconds);
    b.track("", TrackProperty::RotationZ)
        .key(0.0f, 0.0f)
        .key(seconds / 3, degrees, KeyEase::Smooth)
        .key(2 * seconds / 3, -degrees, KeyEase::Smooth)
        .key(seconds, 0.0f, KeyEase::Smooth);
    // Unlike the rotation, the scale does not return: the clip ends at `to`.
    for (auto axis : {TrackProperty::ScaleX, TrackProperty::ScaleY})
        b.track("", axis).key(0.0f, from).key(seconds, to, KeyEase::Smooth);
    return b.build();
}

void sway(eng::GameObject& object, Sway s) {
    // The swing goes one way from the rest angle, so it starts half a swing back to look centred.
    object.transform().setLocalRotationZ(-s.degrees / 2);
    auto* wavy = object.addComponent<Wavy>();
    wavy->rotationValue = s.degrees;
    wavy->timeValue = s.seconds;
}

}  // namespace game::motion
