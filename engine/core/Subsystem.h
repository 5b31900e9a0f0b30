#pragma once
// An engine module that takes part in the frame (physics, tweens, audio, drawing, input ...).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Scene;
class GameObject;

/// One piece of a background load's work: true once it is done; false while it waits on work
/// running off the main thread, and it is asked again on a later frame.
using LoadStep = std::function<bool()>;

enum class FramePhase {
    Input,        // pointer and key events become callbacks
    FixedStep,    // once per fixed step, after components' fixedUpdate
    AfterUpdate,  // after update, routines and delayed calls
    AfterLate,    // after lateUpdate
};

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void onPhase(FramePhase /*phase*/) {}
    /// An object is going inactive in the hierarchy or being destroyed.
    virtual void onObjectDeactivated(GameObject& /*object*/) {}
    virtual void onObjectDestroyed(GameObject& /*object*/) {}
    /// A component is being destroyed (its object may live on).
    virtual void onComponentDestroyed(Object& /*component*/) {}
    /// Work to spread over frames before a scene loaded in the background activates
    /// (rasterising its art, say). Each call of the returned steps does one piece.
    virtual void collectLoadWork(Scene& /*scene*/, std::vector<LoadStep>& /*steps*/) {}
    /// A scene has just become the active one (the old one is gone): a chance to let go of
    /// what only the old one used.
    virtual void onSceneActivated(Scene& /*scene*/) {}
    /// The game expects to load this scene soon: prepare what can be prepared off the main
    /// thread (its art, from what its last load used).
    virtual void prefetchScene(const std::string& /*name*/) {}
};

}  // namespace eng
