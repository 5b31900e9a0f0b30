#pragma once
// The engine: clock, randomness, scenes, routines and the subsystems, driven one frame at a time.
// Frame order: time advances; Input phase; fixed steps (fixedUpdate, then FixedStep phase);
// start of new components; update; routines and delayed calls; AfterUpdate phase (tweens,
// animators, particles); lateUpdate; AfterLate phase; deferred destroys; pending scene loads.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

class Component;
class GameObject;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine (there is one at a time).
    static Engine& get();
    static Engine* current();

    Time& time() { return time_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T>
    T* addSubsystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        subsystemIndex_[typeid(T)] = raw;
        subsystems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* subsystem() const {
        auto it = subsystemIndex_.find(typeid(T));
        return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<Subsystem>>& subsystems() const { return subsystems_; }

    /// Runs one frame of dt unscaled seconds.
    void tick(float dt);
    /// Sends onApplicationPause to every active component.
    void applicationPause(bool paused);
    /// Sends onApplicationQuit to every active component.
    void applicationQuit();

    void requestDestroy(Object& object);
    /// Destroys what was requested this frame, children first; called at the end of each frame.
    void flushDestroyed();
    /// Destroys an object and its subtree at once (scene unloads).
    void destroyNow(GameObject& object);

    /// Every active object of the active and the persistent scene, depth first.
    void forEachActiveObject(const std::function<void(GameObject&)>& fn);

    // Called by game objects as their state changes.
    void notifyDeactivated(GameObject& object);

  private:
    void runComponents(void (Component::*callback)());
    void runDestroyCallbacks(GameObject& object);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<ObjectId> destroyQueue_;
};

}  // namespace eng
