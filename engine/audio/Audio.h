#pragma once
// The audio subsystem: owns the backend (the sound device, or silence), the volume knobs and
// the account of which object plays which sound. Sounds are timed on the engine's unscaled
// clock, so they go on while the game's time scale is 0.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Audio : public Subsystem {
  public:
    /// Logs every sound as it starts, with the volume it is heard at: what each touch played.
    bool logPlays = false;
    enum class Output {
        Device,  // the sound card; falls back to Silent (with a log line) when there is none
        Silent,  // headless: nothing is heard, but every sound keeps its length
    };
    struct PlayOptions {
        float volume = 1.0f;  // 0..1, before the knobs
        bool loop = false;
        bool music = false;  // under the music knob rather than the sound knob
        ObjectId owner;      // who plays it, so it stops with them
    };

    explicit Audio(Output output);
    /// With a given backend (tests use a silent one with their own clock).
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;

    /// The running engine's audio subsystem, or null.
    static Audio* current();
    AudioBackend& backend() { return *backend_; }
    bool isSilent() const { return backend_->isSilent(); }

    /// 0..1, over everything; 1 by default.
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }
    /// 0..1, over music; 0.5 by default, so music sits quietly under the sounds.
    void setMusicVolume(float volume);
    float musicVolume() const { return music_; }
    /// 0..1, over every other sound; 1 by default.
    void setSoundVolume(float volume);
    float soundVolume() const { return sound_; }

    /// Starts a clip; 0 (nothing plays) for an empty clip.
    VoiceId play(const AudioClip& clip, const PlayOptions& options);
    void stop(VoiceId voice);
    /// Stops every sound an object (a component, usually) started.
    void stopOwnedBy(ObjectId owner);
    /// Volume 0..1 of one sound, before the knobs; heard at once.
    void setVolume(VoiceId voice, float volume);
    /// Pauses or resumes one sound.
    void setPaused(VoiceId voice, bool paused);
    bool isPaused(VoiceId voice) const;
    /// True until the sound ends or is stopped; paused sounds count.
    bool isPlaying(VoiceId voice) const;
    /// Seconds into the sound's clip.
    double position(VoiceId voice) const;

    /// Pauses everything while the game is in the background; resuming leaves sounds that
    /// were paused on their own paused.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }

    void onPhase(FramePhase phase) override;
    void onComponentDestroyed(Object& component) override;
    /// A background load waits for the clips its scene made on worker threads.
    void collectLoadWork(Scene& scene, std::vector<LoadStep>& steps) override;
    /// Frees the clips only the old scene used.
    void onSceneActivated(Scene& scene) override;

  private:
    struct Voice {
        ObjectId owner;
        float volume = 1.0f;
        bool music = false;
        bool paused = false;
    };
    float heardVolume(const Voice& v) const;
    void applyVolumes();

    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, Voice> voices_;
    float master_ = 1.0f, music_ = 0.5f, sound_ = 1.0f;
    bool appPaused_ = false;
};

}  // namespace eng
