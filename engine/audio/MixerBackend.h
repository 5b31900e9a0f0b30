#pragma once
// Plays through the sound device with SDL2_mixer: 44100 Hz, 16-bit stereo, one mixer channel
// per playing sound, more channels opened when all are busy. Clips play from their own
// memory, without a copy.
#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayClock.h"

namespace eng {

class MixerBackend : public AudioBackend {
  public:
    /// Opens the sound device; null (and a log line saying why) when it cannot, or when a
    /// mixer backend is open already.
    static std::unique_ptr<MixerBackend> open(Clock clock = engineClock);
    ~MixerBackend() override;

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    float volume(VoiceId voice) const override;
    void setPaused(VoiceId voice, bool paused) override;
    bool isPlaying(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    size_t playingCount() const override;
    void update() override;
    void releaseIdle() override;
    bool isSilent() const override { return false; }

    /// Mixer channels open now (16 at first; doubles when every one is busy).
    int channelCount() const { return int(channels_.size()); }

  private:
    explicit MixerBackend(Clock clock);
    struct Voice {
        int channel = -1;
        const AudioClipData* clip = nullptr;
        PlayClock clock;
        double length = 0.0;
        bool loop = false;
    };
    struct Chunk {
        std::shared_ptr<const AudioClipData> data;  // keeps the samples alive while it plays
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int freeChannel();
    const Voice* find(VoiceId voice) const;

    Clock clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channels_;  // the voice on each mixer channel, 0 when free
    std::unordered_map<const AudioClipData*, Chunk> chunks_;
    VoiceId next_ = 1;
};

}  // namespace eng
