/*
 * Loads sounds from asset paths and converts whatever it finds to one 16-bit layout, so the rest
 * of the audio code handles a single format. load checks the cache, then either reads and decodes
 * at once or, for recipes, returns a clip whose samples a worker is still making. Such a clip
 * carries a future until data() collects it. fromSamples and fromRaw do the conversion, directly
 * when the layout already matches and through SDL's resampler otherwise.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioCache.h"
#include "engine/audio/FileBytes.h"
#include "engine/audio/MusicRecipe.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/AssetRoot.h"

namespace eng {
namespace {

bool isAbsolute(const std::string& path) {
    // Accepts a leading slash of either kind or a drive letter with a colon, on every platform.
    return (!path.empty() && (path[0] == '/' || path[0] == '\\')) ||
           (path.size() > 1 && path[1] == ':');
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string stem(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    // A name that starts with its only dot is kept whole: .sfx stays .sfx, while fx/hit.sfx gives
    // hit.
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

/// Formats other than WAV decode through the mixer, which needs the device open.
AudioClip decodeWithMixer(std::string name, const std::string& bytes, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Returns 0 when the device is not open. The figures are needed because the mixer converts
    // what it loads to the device's format, so they describe the chunk's bytes, not the file's.
    if (!Mix_QuerySpec(&rate, &format, &channels)) {
        error = "only WAV files decode without an open sound device";
        return {};
    }
    // The final 1 makes the mixer close the stream it reads from, on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!chunk) {
        error = Mix_GetError();
        return {};
    }
    AudioClip clip =
        AudioClip::fromRaw(std::move(name), chunk->abuf, chunk->alen, format, channels, rate);
    // Can go now because fromRaw has made its own converted samples.
    Mix_FreeChunk(chunk);
    if (clip.isEmpty()) error = "no samples";
    return clip;
}

// Runs on a worker for recipes, so it must stay clear of the cache's clip map; load does the
// remembering.
AudioClip loadUncached(const std::string& path) {
    std::string file = path;
    std::string bytes;
    bool found = false;
    if (isAbsolute(path)) {
        found = readFileBytes(file, bytes);
    } else {
        file = AssetRoot::path() + "/" + path;
        found = readFileBytes(file, bytes);
        if (!found && !AssetRoot::generatedPath().empty()) {
            std::string generated = AssetRoot::generatedPath() + "/" + path;
            // The name changes only when the second folder has the file, so the warning below
            // names the assets folder.
            if ((found = readFileBytes(generated, bytes))) file = generated;
        }
    }
    const std::string name = stem(path);
    if (!found) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "sound '%s' not found (looked for %s); it stays silent", path.c_str(),
                    file.c_str());
        // Zero bytes give a clip that has its name but no samples, so callers need no separate
        // case for a missing file.
        return AudioClip::fromRaw(name, nullptr, 0, AudioClip::kFormat, AudioClip::kChannels,
                                  AudioClip::kSampleRate);
    }
    if (endsWith(path, ".sfx"))
        return AudioCache::generated(name, bytes,
                                     [&] { return SoundRecipe::parse(bytes, path).render(name); });
    if (endsWith(path, ".music"))
        return AudioCache::generated(name, bytes,
                                     [&] { return MusicRecipe::parse(bytes, path).render(name); });
    std::string error;
    // The content decides, not the extension: WAV data under another name still decodes without a
    // device.
    AudioClip clip = WavFile::looksLikeWav(bytes) ? WavFile::decode(name, bytes, error)
                                                  : decodeWithMixer(name, bytes, error);
    if (clip.isEmpty())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "sound '%s' cannot be read (%s); it stays silent",
                    file.c_str(), error.c_str());
    return clip;
}

}  // namespace

AudioClip AudioClip::load(const std::string& path) {
    // The key is the path as written, so two spellings of one file are loaded separately.
    if (const AudioClip* known = AudioCache::find(path)) return *known;
    // Recipes take milliseconds to synthesise: that is done off the main thread when it can be.
    bool recipe = endsWith(path, ".sfx") || endsWith(path, ".music");
    AudioClip clip = recipe ? AudioCache::inBackground([path] { return loadUncached(path); })
                            : loadUncached(path);
    // Stored even while it is being made, or when it failed. A second load of the same recipe
    // shares the first one's result instead of starting another, and a missing file does not warn
    // at each use.
    AudioCache::remember(path, clip);
    return clip;
}

AudioClip AudioClip::later(std::shared_future<std::shared_ptr<const AudioClipData>> making) {
    AudioClip clip;
    clip.making_ = std::move(making);
    return clip;
}

bool AudioClip::isReady() const {
    // A clip without a future has nothing to wait for; otherwise a zero wait polls without
    // blocking.
    return !making_.valid() ||
           making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Blocks until the worker has finished, the first time it is called on an unfinished clip. It then
// keeps the result and drops the future, so later calls return at once. Since this changes the
// object despite const, one clip object must not be used from two threads at the same time;
// separate copies each have their own future.
const std::shared_ptr<const AudioClipData>& AudioClip::data() const {
    if (making_.valid()) {
        data_ = making_.get();
        making_ = {};
    }
    return data_;
}

AudioClip AudioClip::fromSamples(std::string name, const std::vector<float>& samples, int channels,
                                 int sampleRate, float gain) {
    if (channels == kChannels && sampleRate == kSampleRate) {
        // The synthesiser's own layout: only the sample type changes, done here at speed.
        auto clip = std::make_shared<AudioClipData>();
        clip->name = std::move(name);
        // Cuts an incomplete last frame: with two channels, 7 samples become 6.
        clip->samples.resize(samples.size() / kChannels * kChannels);
        const float scale = gain * 32767.0f;
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            // The limit is the same on both sides, and it keeps the rounding below in range:
            // 32767.5 still truncates to 32767.
            float v = std::clamp(samples[i] * scale, -32767.0f, 32767.0f);
            // Rounds to nearest, halves away from zero. At gain 1, a sample of 0.5 scales to
            // 16383.5 and becomes 16384; -0.5 becomes -16384.
            clip->samples[i] = int16_t(v + (v < 0.0f ? -0.5f : 0.5f));
        }
        return AudioClip(std::move(clip));
    }
    // Unscaled samples go straight in, which saves copying them.
    if (gain == 1.0f)
        return fromRaw(std::move(name), samples.data(), samples.size() * sizeof(float),
                       AUDIO_F32SYS, channels, sampleRate);
    std::vector<float> scaled(samples);
    for (float& v : scaled) v *= gain;
    return fromRaw(std::move(name), scaled.data(), scaled.size() * sizeof(float), AUDIO_F32SYS,
                   channels, sampleRate);
}

// Expects interleaved samples and a positive sample rate. A failed conversion is logged and gives
// a named clip without samples, not an error.
AudioClip AudioClip::fromRaw(std::string name, const void* data, size_t bytes,
                             SDL_AudioFormat format, int channels, int sampleRate) {
    auto clip = std::make_shared<AudioClipData>();
    clip->name = std::move(name);
    if (!bytes) return AudioClip(std::move(clip));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, Uint8(channels), sampleRate, kFormat, kChannels, kSampleRate);
    // The resampler keeps back the last moments even when flushed: feed it a little silence
    // after the sound, then cut the result to the sound's own length.
    const size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(std::max(channels, 1));
    // Whole frames only: 1003 bytes of 16-bit stereo, at 4 bytes a frame, count as 250.
    const size_t inFrames = bytes / frameBytes;
    // A tenth of a second, so 4800 frames at 48000 Hz. Unsigned formats rest at the middle of
    // their range, hence 0x80 rather than 0.
    const std::vector<Uint8> quiet(frameBytes * size_t(sampleRate / 10),
                                   SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80);
    if (!stream || SDL_AudioStreamPut(stream, data, int(inFrames * frameBytes)) != 0 ||
        SDL_AudioStreamPut(stream, quiet.data(), int(quiet.size())) != 0 ||
        SDL_AudioStreamFlush(stream) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot convert the samples of '%s': %s",
                    clip->name.c_str(), SDL_GetError());
        if (stream) SDL_FreeAudioStream(stream);
        return AudioClip(std::move(clip));
    }
    for (int available; (available = SDL_AudioStreamAvailable(stream)) > 0;) {
        size_t have = clip->samples.size();
        clip->samples.resize(have + size_t(available) / sizeof(int16_t));
        int got = SDL_AudioStreamGet(stream, clip->samples.data() + have, available);
        // Trims the buffer to what was really delivered, so a short or failed read leaves no stray
        // zeros at the end.
        clip->samples.resize(have + size_t(std::max(got, 0)) / sizeof(int16_t));
        if (got <= 0) break;
    }
    // Length scales with the rates: going to twice the rate, 1000 frames become 2000. The minimum
    // below only ever cuts, so a shorter result is not padded.
    const size_t outFrames = size_t(std::llround(double(inFrames) * kSampleRate / sampleRate));
    clip->samples.resize(std::min(clip->samples.size(), outFrames * kChannels));
    SDL_FreeAudioStream(stream);
    return AudioClip(std::move(clip));
}

// Reads data_ directly and so never waits; a clip made in the background has an empty name until
// data() has collected it. The static string gives the returned reference something lasting to
// point to.
const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

float AudioClip::peak() const {
    int largest = 0;
    for (size_t i = 0; i < frameCount() * kChannels; ++i)
        largest = std::max(largest, std::abs(int(data()->samples[i])));
    // Divides by 32768 so that the lowest sample, -32768, gives exactly 1.0; -16384 gives 0.5, and
    // a clip without frames gives 0.
    return float(largest) / 32768.0f;
}

float AudioClip::loudness() const {
    std::vector<float> s(frameCount() * kChannels);
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(data()->samples[i]) / 32768.0f;
    return Synth::loudness(s);
}

}  // namespace eng
