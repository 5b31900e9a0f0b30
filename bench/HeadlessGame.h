#pragma once
// The whole game in one process for the scene benchmarks: every scene registered, 1920 x 1080,
// art made on worker threads as in a window, scenes changed the way the child changes them.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioCache.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"

namespace bench {

namespace fs = std::filesystem;

struct Change {
    double longestFrameMs = 0.0;
    double readyMs = 0.0;  // request to the work being done (activation is held by the game)
    double mainMs = 0.0;   // build and work on the main thread
};

inline double millisSince(Uint64 ticks) {
    return double(SDL_GetPerformanceCounter() - ticks) * 1000.0 /
           double(SDL_GetPerformanceFrequency());
}

inline double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// An empty folder under the temporary one, named for this process.
inline fs::path freshFolder(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("vm-bench-scenes-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

class HeadlessGame {
  public:
    explicit HeadlessGame(const fs::path& dataDir, bool windowed = false) {
        eng::LaunchOptions options;
        options.headless = !windowed;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        options.dataDir = dataDir.string();
        options.seed = 1;
        app_ = std::make_unique<eng::Application>(options);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        app_->open(game::kGameName);
        // As in a window: art is made on worker threads (headless runs keep it on this one) and
        // a load takes a slice of each frame's time, not a count of steps that waits them out.
        app_->renderer()->textures().setWorkerThreads(eng::WorkerPool::suggestedThreads());
        eng::AudioCache::setWorkerThreads(1);
        app_->engine().scenes().loadStepsPerFrame = 0;
        game::registerScenes(app_->engine().scenes());
        app_->engine().scenes().loadFinished = [this](const eng::SceneLoadTimings& t) {
            last_ = t;
        };
        app_->begin(std::string(game::GameConstants::Main_Menu_SN));
        app_->step();
    }

    /// Loads a scene in the background, frame by frame, until two frames after it is active.
    Change changeTo(const std::string& name) {
        eng::SceneManager& scenes = app_->engine().scenes();
        auto op = scenes.loadSceneAsync(name);
        Change change;
        // Two frames after activation, so the new scene's start is counted.
        for (int after = 0; after < 3;) {
            Uint64 start = SDL_GetPerformanceCounter();
            app_->step();
            change.longestFrameMs = std::max(change.longestFrameMs, millisSince(start));
            if (op->isDone()) ++after;
        }
        change.readyMs = last_.readyAfterMs;
        change.mainMs = last_.buildMs + last_.workMs;
        return change;
    }

    eng::Application& app() { return *app_; }

  private:
    std::unique_ptr<eng::Application> app_;
    eng::SceneLoadTimings last_;
};

}  // namespace bench
