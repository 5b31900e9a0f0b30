/*
 * Keeps a table of voices, each with its own play clock, and works out from the time of the call
 * whether a voice still sounds and where it is. A voice that has run out counts as ended at once
 * in the queries, but its entry stays until update or stop removes it. An id that is not in the
 * table reads as 0 or false, and changing it does nothing.
 */
#include "engine/audio/SilentBackend.h"

#include <algorithm>

namespace eng {
namespace {
// Frame times add up in float steps; a microsecond (well under one sample) of slack lets a
// 0.5 s sound end on the frame 0.5 s after it started rather than one frame late.
constexpr double kEndSlack = 1e-6;
}  // namespace

SilentBackend::SilentBackend(Clock clock) : clock_(std::move(clock)) {}

VoiceId SilentBackend::play(const AudioClip& clip, float volume, bool loop) {
    // Ids count up from 1, so 0 can stand for "nothing was started".
    if (clip.isEmpty()) return 0;
    Voice v;
    v.clock.start(clock_());
    v.length = clip.lengthSeconds();
    v.loop = loop;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    VoiceId id = next_++;
    voices_[id] = v;
    return id;
}

bool SilentBackend::ended(const Voice& v) const {
    // A paused clock stands still, so a paused voice does not run out by waiting.
    return !v.loop && v.clock.elapsed(clock_()) + kEndSlack >= v.length;
}

void SilentBackend::stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentBackend::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentBackend::volume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void SilentBackend::setPaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (paused)
        it->second.clock.pause(clock_());
    else
        it->second.clock.resume(clock_());
}

bool SilentBackend::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !ended(it->second);
}

double SilentBackend::position(VoiceId voice) const {
    auto it = voices_.find(voice);
    // A finished voice answers 0, not its length, whether or not update has erased it yet.
    if (it == voices_.end() || ended(it->second)) return 0.0;
    return it->second.clock.position(clock_(), it->second.length, it->second.loop);
}

size_t SilentBackend::playingCount() const {
    return size_t(std::count_if(voices_.begin(), voices_.end(),
                                [&](const auto& entry) { return !ended(entry.second); }));
}

void SilentBackend::update() {
    // Looping voices are kept until stop, since they do not end.
    std::erase_if(voices_, [&](const auto& entry) { return ended(entry.second); });
}

}  // namespace eng
