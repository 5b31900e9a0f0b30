#pragma once
// Per-frame costs on the log (update, draw, present) and what each scene load cost, so anyone can
// measure a scene the same way: `--frame-times`, or the environment variable <GAME>_FRAME_TIMES=1.
#include <SDL.h>

#include <string>

namespace eng {

struct SceneLoadTimings;

class FrameTimeLog {
  public:
    /// Whether the log is on: the flag, or the environment variable NAME_FRAME_TIMES=1 where
    /// NAME is the game's name in capitals.
    static bool wanted(bool flag, const std::string& gameName);

    /// One line for a frame: milliseconds of update, draw and present.
    static void frame(uint64_t frame, double updateMs, double drawMs, double presentMs);
    /// One line for a scene load.
    static void load(const SceneLoadTimings& timings);

    /// Milliseconds between two performance-counter readings.
    static double millis(Uint64 from, Uint64 to) {
        return double(to - from) * 1000.0 / double(SDL_GetPerformanceFrequency());
    }
};

}  // namespace eng
