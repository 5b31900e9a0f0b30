#pragma once
// Opens SDL, the window (or an offscreen canvas when headless), the preference store and every
// engine module, and runs the main loop. In a window the loop follows the display (vsync, or a
// 60 Hz cap without it) and idles while the window is hidden; headless it advances game time in
// exact 1/60 s steps as fast as the machine allows.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/ReplayScript.h"
#include "engine/core/Engine.h"

namespace eng {

class PreferenceStore;
class Renderer;
class EventSystem;
class Audio;

class Application {
  public:
    explicit Application(LaunchOptions options);
    ~Application();

    /// Opens everything; false (after a log line) when the window or renderer cannot open.
    bool open(const std::string& gameName);
    Engine& engine() { return *engine_; }
    Renderer* renderer() const { return renderer_; }
    EventSystem* events() const { return events_; }
    /// Frames run since the first scene began.
    uint64_t frame() const { return frame_; }
    const LaunchOptions& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }

    /// Loads the first scene and runs until the player quits or the run's seconds are over.
    /// Returns the process exit status: 0, 1 when progress or the screenshot cannot be saved, 2
    /// for no scene.
    int run(const std::string& firstScene);

    /// The loop in pieces, for tools that drive it: begin loads the first scene (false when it
    /// does not exist); each step runs one frame (false once the run is over); finish tells the
    /// game it quits and saves the screenshot (false, after a log line, when it cannot).
    bool begin(const std::string& firstScene);
    bool step();
    bool finish();

  private:
    /// Sets the asset root from the flag or the places beside the program; false when none exists.
    bool findAssets();
    /// Points the art and sound caches at the user's cache folder (DIR/cache with --data-dir),
    /// pruned to its cap.
    void openCaches(const std::string& gameName);
    /// Shrinks the window to what the renderer's textures can hold, with a log line.
    void fitWindowTo(Renderer& renderer);
    void handleEvent(const SDL_Event& e);
    void pause(bool paused);
    /// One frame of dt seconds, with the replay's input for it.
    void tickOnce(float dt);
    /// tickOnce and a drawn frame, with their times on the log.
    void timedFrame(float dt);

    LaunchOptions options_;
    std::string dataDir_;
    bool sdlOpen_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Engine> engine_;
    Renderer* renderer_ = nullptr;
    EventSystem* events_ = nullptr;
    Audio* audio_ = nullptr;
    bool vsync_ = true;
    bool hidden_ = false;
    std::optional<ReplayScript> replay_;
    uint64_t frame_ = 0;  // frames since the first scene began
    bool frameTimes_ = false;
    Uint64 lastFrame_ = 0;
};

}  // namespace eng
