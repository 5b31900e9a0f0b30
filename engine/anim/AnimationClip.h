#pragma once
// A clip: tracks of key frames on the objects of a rig, plus named events at times. Built once
// (ClipBuilder, ClipParser) and shared read-only by every object that plays it.
#include <string>
#include <vector>

#include "engine/anim/AnimationEventArg.h"
#include "engine/anim/AnimationTrack.h"

namespace eng {

struct ClipEvent {
    float time = 0.0f;  // seconds from the clip's start, 0..length
    std::string name;   // the game operation bound under this name in AnimationEvents
    AnimationEventArg arg;
};

class AnimationClip {
  public:
    /// The clip's name, "idle".
    const std::string& name() const { return name_; }
    /// Seconds; a looping clip is always longer than 0.
    float length() const { return length_; }
    /// Loops, or plays once and holds its last frame.
    bool looping() const { return looping_; }
    /// Each with at least one key.
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    /// Sorted by time.
    const std::vector<ClipEvent>& events() const { return events_; }

  private:
    friend class ClipBuilder;
    std::string name_;
    float length_ = 0.0f;
    bool looping_ = false;
    std::vector<AnimationTrack> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace eng
