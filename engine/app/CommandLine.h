#pragma once
// The game's command line, for players and for testers who script runs.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

/// The widest or tallest window a renderer is sure to hold, in pixels; --window is capped to it.
inline constexpr int kLargestWindowSide = 8192;

struct LaunchOptions {
    std::string dataDir;            // empty: the platform's user data folder
    std::string assetsDir;          // empty: found beside the program (AssetRoot)
    bool headless = false;          // no window, no audio device
    std::string scene;              // load name of the first scene; empty: the game's first scene
    std::optional<double> seconds;  // quit after this much game time
    std::string screenshotPath;     // PNG of the last frame, written when quitting
    std::optional<uint64_t> seed;
    bool offline = false;
    int windowWidth = 1280, windowHeight = 720;
    std::string replayPath;   // a recorded session to play instead of live input
    bool echoStores = false;  // report every stored value on stdout (for crash tests)
    bool frameTimes = false;  // log each frame's update, draw and present times and each load's
    bool soundLog = false;    // log every sound as it starts (what each touch played)
};

struct CommandLineResult {
    bool ok = false;
    bool helpAsked = false;
    LaunchOptions options;
    std::string error;  // what was wrong, for the usage message
};

/// A switch that the flag turns on, or the environment variable NAME_SUFFIX=1 where NAME is the
/// game's name in capitals ("VELVETMANE_FRAME_TIMES").
bool switchedOn(bool flag, const std::string& gameName, const std::string& suffix);

/// Reads argv; an unknown flag or a bad value gives ok = false and an error.
CommandLineResult parseCommandLine(int argc, const char* const* argv);
/// One usage line naming every flag.
std::string usageLine(const std::string& program);

}  // namespace eng
