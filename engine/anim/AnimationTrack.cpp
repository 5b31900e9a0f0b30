/*
 * Works out a track's value at a given time from its sorted keys, and gives properties their
 * names.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace eng {

// Indexed by the enum's number, so the names must keep the enum's order.
const char* trackPropertyName(TrackProperty property) {
    static const char* const names[kTrackPropertyCount] = {
        "localPositionX", "localPositionY", "rotationZ", "scaleX",
        "scaleY",         "alpha",          "sprite",    "active",
    };
    return names[static_cast<int>(property)];
}

bool isStepped(TrackProperty property) {
    return property == TrackProperty::Sprite || property == TrackProperty::Active;
}

float AnimationTrack::valueAt(float t) const {
    if (keys.empty()) return 0.0f;
    // The first key later than t: with two keys at one time (a jump), the later one wins.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const TrackKey& k) { return time < k.time; });
    if (next == keys.begin()) return keys.front().value;
    const TrackKey& from = *(next - 1);
    if (next == keys.end() || isStepped(property)) return from.value;
    // Here from.time <= t < next->time, so the divisor is above 0. Keys (0 s, 0) and (1 s, 10,
    // Smooth) at 0.25 s give u = 0.15625 and the value 1.5625.
    float u = (t - from.time) / (next->time - from.time);
    if (next->ease == KeyEase::Smooth) u = u * u * (3.0f - 2.0f * u);
    return from.value + (next->value - from.value) * u;
}

}  // namespace eng
