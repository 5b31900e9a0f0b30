#pragma once
// Plays nothing but keeps time: a sound "plays" from play() for its clip's length on the
// engine's unscaled clock (forever when it loops), so headless runs see the same isPlaying as
// a real device would give.
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayClock.h"

namespace eng {

class SilentBackend : public AudioBackend {
  public:
    /// clock: seconds, the engine's unscaled time unless a test gives its own.
    explicit SilentBackend(Clock clock = engineClock);

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    float volume(VoiceId voice) const override;
    void setPaused(VoiceId voice, bool paused) override;
    bool isPlaying(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    size_t playingCount() const override;
    void update() override;
    bool isSilent() const override { return true; }

  private:
    struct Voice {
        PlayClock clock;
        double length = 0.0;
        bool loop = false;
        float volume = 1.0f;
    };
    bool ended(const Voice& v) const;

    Clock clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace eng
