#pragma once
// How far a playing sound has got, on the engine's unscaled clock: it runs from play, stands
// still while paused and picks up where it stopped.
#include <cmath>

namespace eng {

class PlayClock {
  public:
    /// Starts at now (seconds).
    void start(double now) {
        started_ = now;
        pausedAt_ = -1.0;
    }
    void pause(double now) {
        if (pausedAt_ < 0.0) pausedAt_ = now;
    }
    void resume(double now) {
        if (pausedAt_ < 0.0) return;
        started_ += now - pausedAt_;
        pausedAt_ = -1.0;
    }
    bool paused() const { return pausedAt_ >= 0.0; }
    /// Seconds played since start, pauses left out.
    double elapsed(double now) const { return (paused() ? pausedAt_ : now) - started_; }
    /// Seconds into a clip of length seconds: wrapping when it loops, held at the end when not.
    double position(double now, double length, bool loop) const {
        double e = elapsed(now);
        if (length <= 0.0) return 0.0;
        return loop ? std::fmod(e, length) : std::min(e, length);
    }

  private:
    double started_ = 0.0;
    double pausedAt_ = -1.0;
};

}  // namespace eng
