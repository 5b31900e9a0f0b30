#pragma once
// Scenes by load name. Loads are requests applied between frames; a background load builds the
// scene, then spreads the subsystems' load work (art) over frames, and activates once allowed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

class GameObject;
class Engine;

using SceneBuilder = std::function<void(Scene&)>;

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
    /// Seconds of load work per frame while a background load runs.
    float loadWorkBudgetSeconds = 0.004f;

    Scene* activeScene() const { return active_.get(); }
    /// The scene whose builder is running, so new top-level objects land in it.
    Scene* buildingScene() const { return building_; }
    /// Keeps an object (moved to the top of the persistent scene) across loads.
    void dontDestroyOnLoad(GameObject& object);
    Scene& persistentScene() { return *persistent_; }

    /// Applies pending loads; the engine calls it at the end of each frame.
    void endOfFrame();

  private:
    struct Pending {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> op;
        std::vector<std::function<void()>> work;
        size_t done = 0;
        bool async = false;
    };
    std::unique_ptr<Scene> build(const std::string& name, Pending& pending);
    void activate(Pending& pending);

    Engine& engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::unique_ptr<Pending> pending_;
};

}  // namespace eng
