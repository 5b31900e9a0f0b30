#pragma once
// Tweens and calls on one timeline. Tweens added to a sequence belong to it: it starts them at
// their place on the timeline (each reads its start values then), loops them together and ends
// them together. Build a sequence right after creating it; it starts on the next frame.
//   Tween::sequence().append(Tween::scale(cloud, 1.1f, 0.3f)).append(Tween::scale(cloud, 1.0f,
//   0.3f))
//       .appendCallback([this] { playTitle(); });
// Like TweenHandle, a Sequence is an id that stays safe after the sequence ended.
#include <cstdint>
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace eng {

struct SequenceData;

class Sequence {
  public:
    Sequence() = default;

    /// Adds a tween after everything added so far.
    Sequence append(TweenHandle tween) const;
    /// Adds a tween that starts together with the last appended one.
    Sequence join(TweenHandle tween) const;
    /// Adds a tween that starts at this many seconds into the sequence.
    Sequence insert(float atSeconds, TweenHandle tween) const;
    /// Adds a pause of this many seconds at the end.
    Sequence appendInterval(float seconds) const;
    /// Adds a call at the end (it runs whenever playback passes it).
    Sequence appendCallback(std::function<void()> fn) const;

    /// Plays count passes (-1: forever).
    Sequence loops(int count, LoopType type = LoopType::Restart) const;
    /// Seconds to wait before the first tween starts.
    Sequence delay(float seconds) const;
    /// Runs once after the last pass ended; not when killed or when its owner was destroyed.
    Sequence onComplete(std::function<void()> fn) const;
    /// Runs every frame after the sequence's tweens set their values.
    Sequence onUpdate(std::function<void()> fn) const;
    /// Counts unscaled seconds, so it keeps running while the time scale is 0.
    Sequence unscaled(bool on = true) const;

    /// Stops the sequence and its tweens; with complete, jumps to the end and runs onComplete.
    void kill(bool complete = false) const;
    /// The same as kill(true).
    void complete() const { kill(true); }
    /// True from creation until it ends or is killed.
    bool isActive() const;
    /// Seconds of one pass, as built so far.
    float duration() const;

    bool operator==(const Sequence&) const = default;

  private:
    friend class TweenManager;
    Sequence(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    SequenceData* data() const;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
