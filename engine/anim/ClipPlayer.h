#pragma once
// The playing of one clip at a time on an object's rig, shared by Animator and Animation (the
// rest of the game talks to those). It finds the objects the tracks name, remembers the rest
// value of every property it touches, writes the pose and fires the events the clip passes.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"

namespace eng {

class ClipPlayer {
  public:
    explicit ClipPlayer(Component& owner) : owner_(owner) {}

    /// Plays clip from 0, looping or once, and writes its first pose at once. What earlier clips
    /// animated and this one does not returns to the value it had before it was first animated.
    void start(std::shared_ptr<const AnimationClip> clip, bool loop);
    /// Forgets the clip; the pose stays as it is.
    void stop();
    /// Moves on by dt seconds of clip time, writes the pose and fires every event passed, each
    /// once per pass of the clip. Nothing moves for dt <= 0.
    void advance(float dt);

    /// The clip started last, null before the first start and after stop.
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    /// A once clip that reached its end (and holds its last frame).
    bool finished() const;
    /// Clip time over length; for a loop the whole part counts the passes played.
    float normalizedTime() const;

  private:
    struct Binding {
        const AnimationTrack* track = nullptr;
        Ref<GameObject> target;
        Ref<Graphic> graphic;  // the Graphic of an alpha track, the Image of a sprite track
        ColorTokens tokens;    // the target's colours, given to every drawing a sprite track shows
        int shownKey = -1;
        Sprite shown;
    };
    struct RestValue {
        ObjectId target;
        TrackProperty property = TrackProperty::LocalPositionX;
        float value = 0.0f;
        Sprite sprite;
    };

    void bindTracks();
    /// Remembers the rest value of newly animated properties and puts back the ones no longer
    /// animated. False when doing so (a shown object waking up) restarted the player.
    bool settleRestPose();
    /// False when writing (a shown object waking up) restarted the player.
    bool writePose(float clipTime);
    void fireEvents(double from, double to);
    void fire(const ClipEvent& event, const AnimationClip& clip);

    Component& owner_;
    std::shared_ptr<const AnimationClip> clip_;
    bool loop_ = false;
    bool atStart_ = false;  // time 0 is still ahead, so events at 0 are due
    double elapsed_ = 0.0;  // seconds since the start, not wrapped
    uint64_t serial_ = 0;   // counts starts and stops, so a callback restarting us is noticed
    std::vector<Binding> bindings_;
    std::vector<RestValue> rest_;
    std::set<const AnimationClip*> reportedClips_;
    std::set<std::string> reportedEvents_;
};

}  // namespace eng
