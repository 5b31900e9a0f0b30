#pragma once
// One animated property of one object of a rig, as key frames over the clip's time.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

enum class TrackProperty {
    LocalPositionX,  // parent's units
    LocalPositionY,
    RotationZ,  // degrees, counter-clockwise
    ScaleX,
    ScaleY,
    Alpha,   // the Graphic's colour alpha, 0..1
    Sprite,  // the Image's drawing; stepped
    Active,  // shown (>= 0.5) or hidden; stepped
};
constexpr int kTrackPropertyCount = 8;

/// The property's name as clip files spell it ("rotationZ").
const char* trackPropertyName(TrackProperty property);
/// Sprite and Active jump from key to key; the others blend between keys.
bool isStepped(TrackProperty property);

/// How the value travels from the previous key to this one.
enum class KeyEase { Linear, Smooth };

struct TrackKey {
    float time = 0.0f;   // seconds from the clip's start
    float value = 0.0f;  // for a sprite track, the index into the track's sprites
    KeyEase ease = KeyEase::Linear;
};

struct AnimationTrack {
    std::string path;  // below the animated object, "Body/Arm L"; empty for the object itself
    TrackProperty property = TrackProperty::LocalPositionX;
    std::vector<TrackKey> keys;   // sorted by time, never empty in a built clip
    std::vector<Sprite> sprites;  // the drawings a sprite track switches between

    /// The value at t seconds: the first key's before it, the last key's after it, blended (or
    /// held, for stepped properties) in between.
    float valueAt(float t) const;
};

}  // namespace eng
