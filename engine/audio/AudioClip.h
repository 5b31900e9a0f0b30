#pragma once
// A sound in memory, ready to play: 16-bit stereo at 44100 Hz, the format the sound device is
// opened in, whatever the file was. Copies share the samples. An empty clip (a missing or
// damaged file) has length 0 and plays as nothing. A clip whose recipe is being synthesised on
// a worker thread waits for it the first time its samples are wanted (a scene's load waits for
// its clips first, so a room never does).
#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClipData {
    std::string name;
    std::vector<int16_t> samples;  // interleaved left, right
};

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;

    AudioClip() = default;

    /// A clip by path: relative paths look in the asset root, then in the folder of files made
    /// at build time when a build-tree run has one (AssetRoot); absolute paths are used as they
    /// are. ".sfx" and ".music" are recipes, synthesised on first use; other files are decoded (WAV
    /// always, OGG and the rest through the open sound device). Each path loads once per run; a
    /// missing or damaged file logs its path once and gives an empty clip.
    static AudioClip load(const std::string& path);
    /// A clip of float samples (-1..1, interleaved, 1 or 2 channels, any rate) times gain,
    /// converted.
    static AudioClip fromSamples(std::string name, const std::vector<float>& samples, int channels,
                                 int sampleRate, float gain = 1.0f);
    /// A clip of raw samples in any SDL audio format, converted; empty (and a log line) if SDL
    /// cannot convert them.
    static AudioClip fromRaw(std::string name, const void* data, size_t bytes,
                             SDL_AudioFormat format, int channels, int sampleRate);

    /// A clip that another thread is making; data() and the rest wait for it.
    static AudioClip later(std::shared_future<std::shared_ptr<const AudioClipData>> making);
    /// False while another thread is still making the samples.
    bool isReady() const;

    bool isEmpty() const { return !data() || data()->samples.empty(); }
    explicit operator bool() const { return !isEmpty(); }
    bool operator==(const AudioClip& o) const { return data() == o.data(); }

    /// The file's name without folder and extension ("pop"), or the name it was made with.
    const std::string& name() const;
    /// Seconds; 0 for an empty clip.
    double lengthSeconds() const { return double(frameCount()) / kSampleRate; }
    size_t frameCount() const { return data() ? data()->samples.size() / kChannels : 0; }
    /// Interleaved stereo samples (frameCount() * 2 of them).
    const int16_t* samples() const { return data() ? data()->samples.data() : nullptr; }
    const std::shared_ptr<const AudioClipData>& data() const;

    /// Largest sample magnitude, 0..1 (1 is full scale).
    float peak() const;
    /// RMS of the loudest tenth of a second (the whole clip when shorter), 0..1.
    float loudness() const;

  private:
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}
    mutable std::shared_ptr<const AudioClipData> data_;
    mutable std::shared_future<std::shared_ptr<const AudioClipData>>
        making_;  // valid until the samples are here
};

}  // namespace eng
