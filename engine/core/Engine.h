#pragma once
// The engine: clock, randomness, scenes, routines and the subsystems, driven one frame at a time.
// Frame order: time advances; Input phase; fixed steps (fixedUpdate, then FixedStep phase);
// start of new components; update; routines and delayed calls; AfterUpdate phase (tweens,
// animators, particles); lateUpdate; AfterLate phase; deferred destroys; pending scene loads.
//
// The tree while it is walked. Callbacks run from walks of the object tree (the per-frame
// passes, GameObject::visit, the destroy walk, contact dispatch), and game code changes the tree
// from them: copies of templates made in start, onDestroy or a click, an item reparented as it is
// picked up, an object destroyed by a contact. No walk follows a child or component list that a
// callback can change; each goes by handle (generation-checked) over what it had when it began.
//   create    applied at once. A walk under way does not reach the new object; a new component
//             is called from the next pass of its kind on (start before its first update).
//   destroy   always a request, applied at the end of the frame, children first. Objects
//             destroyed by onDestroy go in the same end of frame. An object created or moved
//             under a dying one during its destroy dies with it (its onDestroy runs if it woke).
//             Destroying is for good: moving a dying object out from under its parent does not
//             save it.
//   reparent  applied at once (a picked-up item follows the finger from the next line on). A
//             walk reaches a moved object where it went if the walk has not passed that place
//             yet; a walk never reaches an object twice from one parent, nor one that left it.
// Drawing only reads the tree: while the renderer walks it, the tree is locked, and a create,
// reparent, sibling move or new component asserts (like a locked physics world).
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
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

    /// Every active object of the persistent and then the active scene, depth first.
    void forEachActiveObject(const std::function<void(GameObject&)>& fn);

    /// Locks the tree for a walk that only reads it (drawing); unlocks with unlockTree.
    void lockTree() { ++readLocks_; }
    void unlockTree() { --readLocks_; }
    /// Asserts, in debug builds, that no read-only walk is under way; doing names the change.
    void assertTreeUnlocked(const char* doing) const;

    // Called by game objects as their state changes.
    void notifyDeactivated(GameObject& object);

    /// Changes whenever what the tree draws may have changed: an object made, freed, moved or
    /// (de)activated, a component added, freed, enabled or disabled. One count for all engines,
    /// so what was worked out from one tree is never taken for another's.
    static uint64_t treeShapeVersion() { return treeShapeVersion_; }
    /// Called by the core as the tree's shape changes.
    static void treeShapeChanged() { ++treeShapeVersion_; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    /// Components that override a per-frame callback, in depth-first order of their objects
    /// (the persistent scene first), in order of adding on one object. A component is listed
    /// while it is enabled on an active object, and for start only until it started. Leaving
    /// clears its entry; entries are swept and sorted again between passes, never during one.
    struct CallbackList {
        std::vector<Component*> entries;
        bool unsorted = false;  // entries were added since the last sort
        bool holes = false;     // entries were cleared since the last sweep
        uint64_t sortedAt = 0;  // orderVersion_ of the last sort
        int walking = 0;
    };

    void listen(Component& c);
    void unlisten(Component& c);
    void unlisten(Component& c, FrameCallback which);
    /// A reparent or sibling move: the depth-first order of objects changed.
    void treeReordered(const char* doing);
    void queueDestroy(GameObject& object);
    void prepare(CallbackList& list);
    void numberTree();
    void runPass(FrameCallback which);
    void runDestroyCallbacks(GameObject& object);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<ObjectId> destroyQueue_;
    CallbackList lists_[kFrameCallbacks];
    uint64_t orderVersion_ = 1;  // bumped by every reparent and sibling move
    uint64_t numberedAt_ = 0;    // orderVersion_ when objects were last numbered
    inline static uint64_t treeShapeVersion_ = 0;
    int readLocks_ = 0;
};

}  // namespace eng
