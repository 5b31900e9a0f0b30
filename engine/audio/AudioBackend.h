#pragma once
// Where sounds go: the sound device, or nowhere (headless runs and tests). Both keep the same
// account of what is playing, so game logic that waits for a sound behaves the same on each.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/audio/AudioClip.h"

namespace eng {

/// One playing sound; 0 is none.
using VoiceId = uint32_t;

class AudioBackend {
  public:
    using Clock = std::function<double()>;

    virtual ~AudioBackend() = default;

    /// Starts a clip at volume 0..1, once or looping until stopped; 0 for an empty clip.
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    /// Volume 0..1, heard at once.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual float volume(VoiceId voice) const = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    /// True from play until the clip ends (never, for a loop) or is stopped; paused sounds count.
    virtual bool isPlaying(VoiceId voice) const = 0;
    /// Seconds into the clip (wrapping when it loops); 0 once it has ended.
    virtual double position(VoiceId voice) const = 0;
    /// Sounds playing or paused right now.
    virtual size_t playingCount() const = 0;
    /// Forgets sounds that ended; called once a frame.
    virtual void update() = 0;
    /// Lets go of whatever the backend keeps for clips that are not playing now.
    virtual void releaseIdle() {}
    /// True when nothing is heard.
    virtual bool isSilent() const = 0;

    /// Seconds of the running engine's unscaled time (0 without an engine): the clock sounds
    /// are timed on.
    static double engineClock();
};

}  // namespace eng
