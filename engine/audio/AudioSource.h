#pragma once
// A component that plays sounds from its object: one clip at a time (play, stop, pause) plus any
// number of overlapping one-shots. Its sounds stop when the object goes inactive, the component
// is disabled, or either is destroyed; they pause while the game is in the background.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip) : clip(std::move(clip)) {}

    /// What play() plays.
    AudioClip clip;
    /// play() repeats the clip until stopped; read when play() starts it.
    bool loop = false;
    /// Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake = false;
    /// Plays under the music knob rather than the sound knob; read when a sound starts.
    bool music = false;

    /// 0..1; heard at once, one-shots included.
    void setVolume(float volume);
    float volume() const { return volume_; }
    /// Silences the source's sounds (they go on playing, unheard).
    void setMute(bool mute);
    bool mute() const { return mute_; }

    /// Plays the clip from its start, replacing the clip playing; one-shots go on.
    void play();
    /// Plays a clip once over whatever plays, at volume() * volumeScale.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void stop();
    /// True while the clip or a one-shot sounds (not while paused).
    bool isPlaying() const;
    /// Holds every sound of the source where it is ...
    void pause();
    /// ... and lets it go on.
    void unPause();
    /// Seconds into the clip; 0 when it is not playing.
    double time() const;

    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void applyVolume();
    void forgetEnded();

    float volume_ = 1.0f;
    bool mute_ = false;
    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
