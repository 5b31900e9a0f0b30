#pragma once
// Names one tween. A handle is only an id: it stays safe to use after its tween ended or was
// killed, when every setter does nothing and isActive() reads false. Setters return the handle,
// so a tween is set up in one expression:
//   Tween::move(hand, target, 1.0f).ease(Ease::InOutSine).onComplete([this] { next(); });
// Set a tween up before its first frame (or before adding it to a sequence).
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

struct TweenData;

enum class LoopType : uint8_t {
    Restart,   // every pass runs from the start value to the end value
    PingPong,  // every second pass runs backwards
};

class TweenHandle {
  public:
    TweenHandle() = default;

    /// The easing curve; OutQuad unless set (path moves and swaying: Linear).
    TweenHandle ease(Ease ease) const;
    /// Plays count passes (-1: forever); the default is one pass.
    TweenHandle loops(int count, LoopType type = LoopType::Restart) const;
    /// Seconds to wait before starting; start values are read when the wait is over.
    TweenHandle delay(float seconds) const;
    /// Runs once after the final frame set the end value; not when killed or when the target
    /// was destroyed.
    TweenHandle onComplete(std::function<void()> fn) const;
    /// Runs every frame after the tween set its value.
    TweenHandle onUpdate(std::function<void()> fn) const;
    /// Counts unscaled seconds, so it keeps running while the time scale is 0.
    TweenHandle unscaled(bool on = true) const;
    /// The end value is an offset from the start value (a path: offsets from the start).
    TweenHandle relative(bool on = true) const;

    /// Stops the tween; with complete, it first jumps to its end value and runs onComplete
    /// (an endless tween ends at the end of its current pass).
    void kill(bool complete = false) const;
    /// The same as kill(true).
    void complete() const { kill(true); }
    /// True from creation until it ends or is killed (also while it waits out its delay).
    bool isActive() const;

    bool operator==(const TweenHandle&) const = default;

  private:
    friend class TweenManager;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    TweenData* data() const;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: names no tween
};

}  // namespace eng
