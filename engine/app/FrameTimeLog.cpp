/*
 * Formats timings measured elsewhere into SDL log lines, one per frame or scene load. It keeps no
 * state, and frame and load do not check whether logging is on: the caller asks wanted first.
 */
#include "engine/app/FrameTimeLog.h"

#include "engine/app/CommandLine.h"
#include "engine/core/SceneManager.h"

namespace eng {

bool FrameTimeLog::wanted(bool flag, const std::string& gameName) {
    return switchedOn(flag, gameName, "FRAME_TIMES");
}

void FrameTimeLog::frame(uint64_t frame, double updateMs, double drawMs, double presentMs) {
    // The cast matches %llu, because uint64_t is unsigned long on some platforms.
    SDL_Log("frame %llu: update %.2f ms, draw %.2f ms, present %.2f ms",
            static_cast<unsigned long long>(frame), updateMs, drawMs, presentMs);
}

void FrameTimeLog::load(const SceneLoadTimings& t) {
    SDL_Log(
        "load '%s' (%s): build %.1f ms, main-thread work %.1f ms, longest frame's share "
        "%.1f ms, ready after %.1f ms, active after %.1f ms and %d frames, activation %.1f ms",
        t.name.c_str(), t.async ? "background" : "at once", t.buildMs, t.workMs, t.longestSliceMs,
        t.readyAfterMs, t.activeAfterMs, t.frames, t.activateMs);
}

}  // namespace eng
