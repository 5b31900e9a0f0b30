#pragma once
// Scenes by load name. Loads are requests applied between frames; a background load builds the
// scene, then spreads the subsystems' load work (art) over frames, and activates once allowed.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"

namespace eng {

class GameObject;
class Engine;

using SceneBuilder = std::function<void(Scene&)>;

/// What one scene load cost, for the frame-time log. Milliseconds of the main thread unless said.
struct SceneLoadTimings {
    std::string name;
    bool async = false;
    double buildMs = 0.0;         // running the scene's builder
    double workMs = 0.0;          // load work done on the main thread, all frames together
    double longestSliceMs = 0.0;  // the most one frame spent on the build or the work
    int frames = 0;               // frames from the request to the activation
    double readyAfterMs = 0.0;    // wall clock from the request until the work was done
    double activeAfterMs = 0.0;   // wall clock from the request until the scene was active
    double activateMs = 0.0;      // destroying the old scene and waking the new one
};

/// A background scene load. progress climbs to 0.9 while the work runs and stays there while
/// activation is held; it is 1 and isDone once the scene is active.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;

    /// Replaces the active scene with a fresh one, between this frame and the next.
    void loadScene(const std::string& name);
    /// Starts a background load; returns null (and logs) for an unknown name.
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    /// Seconds of load work per frame while a background load runs (at least one step a frame).
    float loadWorkBudgetSeconds = 0.004f;
    /// When not 0, the steps of load work per frame instead, whatever they take: a load then
    /// spans the same frames on any machine.
    size_t loadStepsPerFrame = 0;
    /// Asks the subsystems to prepare these scenes' art off the main thread, so their first
    /// load is as quick as a later one; unknown names are logged and passed over.
    void prefetch(const std::vector<std::string>& names);

    Scene* activeScene() const { return active_.get(); }
    /// The scene whose builder is running, so new top-level objects land in it.
    Scene* buildingScene() const { return building_; }
    /// Keeps an object (moved to the top of the persistent scene) across loads.
    void dontDestroyOnLoad(GameObject& object);
    Scene& persistentScene() { return *persistent_; }

    /// Applies pending loads; the engine calls it at the end of each frame.
    void endOfFrame();
    /// Called once a load has activated its scene, with what it cost (the frame-time log).
    std::function<void(const SceneLoadTimings&)> loadFinished;

  private:
    struct Pending {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> op;
        std::vector<LoadStep> work;
        size_t done = 0;
        bool async = false;
        Uint64 requested = 0;
        SceneLoadTimings timings;
    };
    std::unique_ptr<Scene> build(const std::string& name, Pending& pending);
    void activate(Pending& pending);
    void runLoadWork(Pending& pending);

    Engine& engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::unique_ptr<Pending> pending_;
};

}  // namespace eng
