/*
 * Keeps a record of each playing voice beside the backend that sounds it. A voice's own volume and
 * pause flag live here, while the backend is given the combined result: volume times the knobs,
 * and paused if either the voice or the whole application is. Records are made by play and leave
 * by stop, by their owner's destruction, or at the end of the frame once the backend says they
 * have ended.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioCache.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

std::unique_ptr<AudioBackend> openBackend(Audio::Output output) {
    // A device that cannot be opened falls through to the silent backend, so the result is never
    // null.
    if (output == Audio::Output::Device)
        if (auto device = MixerBackend::open()) return device;
    return std::make_unique<SilentBackend>();
}

}  // namespace

Audio::Audio(Output output) : Audio(openBackend(output)) {}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

Audio::~Audio() = default;

Audio* Audio::current() {
    Engine* engine = Engine::current();
    return engine ? engine->subsystem<Audio>() : nullptr;
}

// A music voice at 0.8 with master 1.0 and the music knob at 0.5 is heard at 0.4.
float Audio::heardVolume(const Voice& v) const {
    return v.volume * master_ * (v.music ? music_ : sound_);
}

void Audio::applyVolumes() {
    for (auto& [id, v] : voices_) backend_->setVolume(id, heardVolume(v));
}

void Audio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void Audio::setMusicVolume(float volume) {
    music_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void Audio::setSoundVolume(float volume) {
    sound_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

VoiceId Audio::play(const AudioClip& clip, const PlayOptions& options) {
    if (clip.isEmpty()) return 0;
    Voice v{options.owner, std::clamp(options.volume, 0.0f, 1.0f), options.music, false};
    VoiceId id = backend_->play(clip, heardVolume(v), options.loop);
    // A voice the backend refused is neither logged nor recorded, so 0 never becomes a key in
    // voices_.
    if (!id) return 0;
    if (logPlays)
        SDL_Log("sound '%s'%s at %.2f", clip.name().c_str(), options.music ? " (music)" : "",
                heardVolume(v));
    voices_[id] = v;
    // Holds a sound started in the background without setting its own pause flag, so it begins
    // when the application resumes.
    if (appPaused_) backend_->setPaused(id, true);
    return id;
}

void Audio::stop(VoiceId voice) {
    // Ids that are unknown or already dropped end here and do not reach the backend.
    if (!voices_.erase(voice)) return;
    backend_->stop(voice);
}

void Audio::stopOwnedBy(ObjectId owner) {
    std::erase_if(voices_, [&](const auto& entry) {
        if (!(entry.second.owner == owner)) return false;
        backend_->stop(entry.first);
        return true;
    });
}

void Audio::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    backend_->setVolume(voice, heardVolume(it->second));
}

void Audio::setPaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.paused = paused;
    // While the application is paused only the flag changes; setApplicationPaused passes it on
    // when resuming.
    if (!appPaused_) backend_->setPaused(voice, paused);
}

bool Audio::isPaused(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

bool Audio::isPlaying(VoiceId voice) const {
    // Both checks are needed: a voice that ended earlier in this frame keeps its record until
    // AfterLate.
    return voices_.count(voice) && backend_->isPlaying(voice);
}

double Audio::position(VoiceId voice) const {
    return voices_.count(voice) ? backend_->position(voice) : 0.0;
}

void Audio::setApplicationPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    // On resuming, paused is false, so each voice goes back to its own flag.
    for (auto& [id, v] : voices_) backend_->setPaused(id, paused || v.paused);
}

void Audio::onPhase(FramePhase phase) {
    if (phase != FramePhase::AfterLate) return;
    std::erase_if(voices_, [&](const auto& entry) { return !backend_->isPlaying(entry.first); });
    backend_->update();
}

void Audio::collectLoadWork(Scene&, std::vector<LoadStep>& steps) {
    // The step reports done once no clip is being made on a worker, whichever scene asked for it.
    steps.push_back([] { return AudioCache::pendingCount() == 0; });
}

void Audio::onSceneActivated(Scene&) {
    // The backend lets go first, so that any clip data it was holding no longer counts as in use
    // when releaseUnused looks at the reference counts.
    backend_->releaseIdle();
    AudioCache::releaseUnused();
}

void Audio::onComponentDestroyed(Object& component) {
    stopOwnedBy(component.id());
}

}  // namespace eng
