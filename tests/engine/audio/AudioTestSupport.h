#pragma once
// Shared pieces of the audio tests: an engine with a silent audio subsystem, clips of a given
// length, a record of what was logged, and sample measures.
#include "support/LogCapture.h"
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentBackend.h"
#include "support/EngineFixture.h"

namespace eng::test {

/// A steady tone of this many seconds (its samples do not matter to playback).
inline AudioClip clipOfLength(double seconds, std::string name = "tone") {
    size_t frames = size_t(std::llround(seconds * AudioClip::kSampleRate));
    std::vector<float> samples(2 * frames);
    for (size_t f = 0; f < frames; ++f)
        samples[2 * f] = samples[2 * f + 1] = 0.3f * float(std::sin(f * 0.0627));
    return AudioClip::fromSamples(std::move(name), samples, 2, AudioClip::kSampleRate);
}

/// Collects what SDL logs while it lives.

/// Sample of a clip as -1..1.
inline float sampleAt(const AudioClip& clip, size_t frame, int channel) {
    return float(clip.samples()[2 * frame + channel]) / 32768.0f;
}

inline float decibels(float gain) {
    return 20.0f * std::log10(gain);
}

/// How far the wave jumps where a loop goes round, against the steps just before and after:
/// a seamless loop jumps no more there than its neighbours do.
inline void expectSeamless(const AudioClip& clip) {
    const size_t n = clip.frameCount();
    ASSERT_GT(n, 4u);
    for (int ch = 0; ch < 2; ++ch) {
        float wrap = std::fabs(sampleAt(clip, 0, ch) - sampleAt(clip, n - 1, ch));
        float before = std::fabs(sampleAt(clip, n - 1, ch) - sampleAt(clip, n - 2, ch));
        float after = std::fabs(sampleAt(clip, 1, ch) - sampleAt(clip, 0, ch));
        EXPECT_LE(wrap, 2.0f * std::max(before, after) + 4.0f / 32768.0f)
            << clip.name() << " channel " << ch;
    }
}

/// The silent backend, remembering which sounds it was asked to play.
class RecordingBackend : public SilentBackend {
  public:
    VoiceId play(const AudioClip& clip, float volume, bool loop) override {
        VoiceId id = SilentBackend::play(clip, volume, loop);
        if (id) played.push_back(id);
        return id;
    }
    std::vector<VoiceId> played;
};

/// An engine with a silent audio subsystem and an empty scene.
class AudioFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioCache::clearMemory();
        auto owned = std::make_unique<RecordingBackend>();
        backend = owned.get();
        audio = engine->addSubsystem(std::make_unique<Audio>(std::move(owned)));
        openEmptyScene();
    }
    Audio* audio = nullptr;
    RecordingBackend* backend = nullptr;  // owned by audio
};

}  // namespace eng::test
