#pragma once
// The frame clock. Scaled time drives updates, routines, tweens and particles; a time scale of 0
// pauses them. Unscaled time keeps running.
#include <cstdint>

namespace eng {

class Time {
  public:
    /// Seconds of scaled time this frame.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Seconds of scaled time since the engine started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Physics step in seconds of scaled time.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    /// Seconds of scaled time at the last fixed step: moves in whole physics steps.
    double fixedTime() const { return fixedTime_; }

    /// Starts a frame that lasted dt unscaled seconds.
    void advance(float dt) {
        unscaledDeltaTime_ = dt;
        deltaTime_ = dt * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += dt;
        fixedAccumulator_ += deltaTime_;
        ++frameCount_;
    }
    /// Takes one fixed step off the accumulator when one is due.
    bool consumeFixedStep() {
        if (fixedAccumulator_ + 1e-6 < fixedDeltaTime_) return false;
        fixedAccumulator_ -= fixedDeltaTime_;
        fixedTime_ += fixedDeltaTime_;
        return true;
    }

  private:
    float deltaTime_ = 0.0f, unscaledDeltaTime_ = 0.0f, timeScale_ = 1.0f;
    float fixedDeltaTime_ = 1.0f / 60.0f;
    double time_ = 0.0, unscaledTime_ = 0.0, fixedAccumulator_ = 0.0, fixedTime_ = 0.0;
    uint64_t frameCount_ = 0;
};

}  // namespace eng
