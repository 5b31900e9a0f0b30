#pragma once
// Plays clips by name: the simpler player of room decorations (a lamp that sways, a door that
// swings open once when tapped).
//   auto* anim = lamp->addComponent<Animation>();
//   anim->addClip(swayClip);
//   anim->setDefaultClip(swayClip);  // plays as the lamp is shown
//   anim->play("open");
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/ClipPlayer.h"

namespace eng {

class Animation : public AnimationDriver {
  public:
    /// ClipDefault follows each clip's own loop flag; Once and Loop override it.
    enum class WrapMode { ClipDefault, Once, Loop };

    /// Plays the default clip as the component starts (before its first update) and each time
    /// its object is shown again, unless a clip is playing.
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::ClipDefault;
    /// Playback rate, 1 is normal speed; 0 (or less) holds the pose.
    float speed = 1.0f;

    /// Adds a clip under its own name, or under name when given; the same name again replaces.
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    /// Adds the clip (under its name) and makes it the one play() and playAutomatically play.
    void setDefaultClip(std::shared_ptr<const AnimationClip> clip);
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }

    /// Plays the default clip from its start. False without one.
    bool play();
    /// Plays a clip from its start, even if it is already playing. False, and a log line, for an
    /// unknown name.
    bool play(const std::string& name);
    /// Stops playing; the pose stays where it is.
    void stop();
    /// A clip is playing: a loop until stopped, a once clip until its end.
    bool isPlaying() const;
    /// The clip of this name is the one playing.
    bool isPlaying(const std::string& name) const;
    /// The playing (or last played) clip's name.
    const std::string& clipName() const { return playing_; }

    void start() override;
    void onEnable() override;
    void advance(float dt) override;

  private:
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::string default_;
    std::string playing_;
    bool active_ = false;   // a clip was started and not stopped
    bool started_ = false;  // set up is over: showing it again plays automatically
    ClipPlayer player_{*this};
};

}  // namespace eng
