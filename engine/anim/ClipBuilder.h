#pragma once
// Writes a clip in code:
//   auto idle = ClipBuilder("idle", 2.0f).loop()
//       .track("Body/Head", TrackProperty::RotationZ).key(0.0f, 0.0f).key(1.0f, 3.0f,
//       KeyEase::Smooth) .key(2.0f, 0.0f) .event(1.9f, "blink") .build();
// Mistakes (a key outside the clip, a key before any track, a number on a sprite track ...) are
// collected as problems and the offending call is skipped; build() logs what nobody took.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class ClipBuilder {
  public:
    /// A clip of lengthSeconds (0 or more), playing once unless loop() is called.
    ClipBuilder(std::string name, float lengthSeconds);

    /// Loops the clip; a clip of length 0 cannot loop and stays a single pose.
    ClipBuilder& loop(bool looping = true);
    /// Following keys go to this track; the same path and property again continues the track.
    /// An empty path animates the object itself; "Body/Arm L" a descendant.
    ClipBuilder& track(std::string path, TrackProperty property);
    /// A key at time seconds (0..length) of a number track; ease shapes the way into this key.
    ClipBuilder& key(float time, float value, KeyEase ease = KeyEase::Linear);
    /// A key of a sprite track: from this time on the image shows sprite.
    ClipBuilder& key(float time, const Sprite& sprite);
    /// An event at time seconds (0..length) calling the operation bound to name.
    ClipBuilder& event(float time, std::string name, AnimationEventArg arg = {});

    /// The problems found so far (and forgets them), for callers that report them themselves.
    std::vector<std::string> takeProblems();
    /// The finished clip, keys and events sorted by time; tracks without keys are left out.
    /// The problems nobody took go to problems when given, else to the log.
    std::shared_ptr<const AnimationClip> build(std::vector<std::string>* problems = nullptr);

  private:
    bool checkTime(float time, const char* what);
    AnimationTrack* currentTrack(const char* what);
    void problem(std::string text);

    AnimationClip clip_;
    int current_ = -1;
    std::vector<std::string> problems_;
};

}  // namespace eng
