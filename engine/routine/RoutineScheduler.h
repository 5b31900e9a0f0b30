#pragma once
// Runs the routines and delayed calls of every component, once per frame after update.
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

/// Names one started routine or delayed call; reads as stopped once it ended.
struct RoutineHandle {
    uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct RoutineEntry {
    uint64_t serial = 0;
    ObjectId owner;                   // the component that started it
    ObjectId ownerObject;             // its game object
    Routine::Handle root;             // outermost frame; owns the nested ones
    std::coroutine_handle<> current;  // innermost frame to resume
    RoutineWait wait;
    double resumeAt = 0.0;   // scaled or unscaled time, by the wait's kind
    uint64_t waitFrame = 0;  // frame on which the wait began
    class RoutineScheduler* scheduler = nullptr;
    // Delayed call (no coroutine): runs fn once the wait elapsed, again every repeat seconds.
    std::function<void()> call;
    std::string name;
    float repeat = -1.0f;
    bool finished = false;
};

class RoutineScheduler {
  public:
    ~RoutineScheduler();
    RoutineHandle start(ObjectId owner, ObjectId ownerObject, Routine routine);
    RoutineHandle invoke(ObjectId owner, ObjectId ownerObject, std::function<void()> fn,
                         float seconds, std::string name, float repeatSeconds);
    void stop(RoutineHandle handle);
    /// Stops every routine (and delayed call when calls is true) of a component.
    void stopOwnedBy(ObjectId owner, bool routines, bool calls, const std::string* name = nullptr);
    /// Stops everything started by components of this game object.
    void stopOnObject(ObjectId object);
    bool isRunning(RoutineHandle handle) const;
    bool hasCall(ObjectId owner, const std::string& name) const;
    size_t count() const;
    /// Sets the clock that new waits count from: called at the start of every frame.
    void beginFrame(double time, double unscaledTime, uint64_t frame);
    /// Resumes every routine and delayed call that is due.
    void tick();
    /// Parks the routine of an entry on a wait, counted from the current frame.
    void park(RoutineEntry& e, RoutineWait wait);

  private:
    void resume(RoutineEntry& e);
    bool due(const RoutineEntry& e) const;
    std::list<RoutineEntry> entries_;
    uint64_t nextSerial_ = 1;
    double time_ = 0.0, unscaledTime_ = 0.0;
    uint64_t frame_ = 0;
};

}  // namespace eng
