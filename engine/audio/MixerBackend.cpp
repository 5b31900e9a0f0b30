/*
 * Maps voice ids onto mixer channels through three tables: voices_ says which channel an id has,
 * channels_ says which id a channel has, and chunks_ holds one mixer chunk per clip. play() finds
 * or makes the chunk, takes a free channel and records the new voice in both tables. Sounds that
 * end by themselves leave their entries behind until freeChannel() reuses the channel or update()
 * sweeps, so isPlaying() and its like also ask Mix_Playing. Ids count up from 1, which leaves 0 to
 * mean no voice.
 */
#include "engine/audio/MixerBackend.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kBufferFrames = 1024;  // about 23 ms: quick enough to answer a touch
bool g_open = false;                 // the mixer is one per process

// 0.3 becomes 38 of 128 steps, so volume() reports 0.296875 rather than the 0.3 that was set.
int mixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open(Clock clock) {
    if (g_open) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the sound device is open already");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no sound (%s); the game plays silently",
                    SDL_GetError());
        return nullptr;
    }
    // No changes allowed: SDL converts for the device, so every clip plays from its own memory
    // in the one clip format.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AudioClip::kFormat, AudioClip::kChannels,
                            kBufferFrames, nullptr, 0) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "cannot open the sound device (%s); the game plays "
                    "silently",
                    Mix_GetError());
        // Undoes the successful SDL_InitSubSystem above, whose uses are counted, since no backend
        // exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    g_open = true;
    return std::unique_ptr<MixerBackend>(new MixerBackend(std::move(clock)));
}

MixerBackend::MixerBackend(Clock clock) : clock_(std::move(clock)) {
    // The table takes the count the mixer really allocated, so an index into it is a channel
    // number.
    channels_.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
}

MixerBackend::~MixerBackend() {
    // Channels stop before their chunks are freed, and the samples, held by chunks_, outlive both
    // because members are destroyed after this body.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

// The clip must not be empty, which play() has checked. Keying by address works because the
// entry's shared_ptr keeps that address from being reused by another clip.
Mix_Chunk* MixerBackend::chunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.data().get());
    if (it != chunks_.end()) return it->second.chunk;
    const auto& samples = clip.data()->samples;
    // The chunk points into the clip's samples; the mixer only reads them.
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                          Uint32(samples.size() * sizeof(int16_t)));
    if (!chunk) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot play '%s': %s", clip.name().c_str(),
                    Mix_GetError());
        return nullptr;
    }
    chunks_[clip.data().get()] = {clip.data(), chunk};
    return chunk;
}

void MixerBackend::releaseIdle() {
    // A chunk only points at its clip's samples, so it is made again cheaply when next played.
    std::erase_if(chunks_, [this](const auto& entry) {
        // A paused channel counts as playing, so a held sound keeps its chunk; a voice that has
        // ended does not.
        for (auto& [id, voice] : voices_)
            if (voice.clip == entry.first && Mix_Playing(voice.channel)) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

int MixerBackend::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i] && Mix_Playing(int(i))) continue;
        // The ended voice goes before its channel is reused; otherwise its old id would control
        // the new sound. Erasing id 0 does nothing.
        voices_.erase(channels_[i]);
        channels_[i] = 0;
        return int(i);
    }
    size_t first = channels_.size();
    // With 16 busy channels this asks for 32 and returns channel 16; if the mixer gives no more,
    // -1 makes play() return 0.
    channels_.resize(size_t(Mix_AllocateChannels(int(first * 2))), 0);
    return channels_.size() > first ? int(first) : -1;
}

VoiceId MixerBackend::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.isEmpty()) return 0;
    Mix_Chunk* chunk = chunkFor(clip);
    int channel = chunk ? freeChannel() : -1;
    if (channel < 0) return 0;
    // A channel keeps the volume of its last sound, so the new one is set before playback begins.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot play '%s': %s", clip.name().c_str(),
                    Mix_GetError());
        return 0;
    }
    VoiceId id = next_++;
    Voice& v = voices_[id];
    v.channel = channel;
    v.clip = clip.data().get();
    v.clock.start(clock_());
    v.length = clip.lengthSeconds();
    v.loop = loop;
    channels_[size_t(channel)] = id;
    return id;
}

const MixerBackend::Voice* MixerBackend::find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void MixerBackend::stop(VoiceId voice) {
    const Voice* v = find(voice);
    if (!v) return;
    Mix_HaltChannel(v->channel);
    channels_[size_t(v->channel)] = 0;
    voices_.erase(voice);
}

void MixerBackend::setVolume(VoiceId voice, float volume) {
    if (const Voice* v = find(voice)) Mix_Volume(v->channel, mixerVolume(volume));
}

float MixerBackend::volume(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? float(Mix_Volume(v->channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

void MixerBackend::setPaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (paused) {
        Mix_Pause(it->second.channel);
        it->second.clock.pause(clock_());
    } else {
        Mix_Resume(it->second.channel);
        it->second.clock.resume(clock_());
    }
}

bool MixerBackend::isPlaying(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && Mix_Playing(v->channel);
}

double MixerBackend::position(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v || !Mix_Playing(v->channel)) return 0.0;
    return v->clock.position(clock_(), v->length, v->loop);
}

size_t MixerBackend::playingCount() const {
    return size_t(std::count_if(voices_.begin(), voices_.end(), [](const auto& entry) {
        return Mix_Playing(entry.second.channel) != 0;
    }));
}

void MixerBackend::update() {
    // Ended voices are swept first, because one left in voices_ would hold its clip's chunk below
    // until another update.
    std::erase_if(voices_, [&](const auto& entry) {
        if (Mix_Playing(entry.second.channel)) return false;
        channels_[size_t(entry.second.channel)] = 0;
        return true;
    });
    // Let go of the chunks of clips nobody holds any more.
    std::erase_if(chunks_, [&](const auto& entry) {
        // A count of 1 means that chunks_ is the last holder.
        if (entry.second.data.use_count() > 1) return false;
        for (const auto& [id, v] : voices_)
            if (v.clip == entry.first) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

}  // namespace eng
