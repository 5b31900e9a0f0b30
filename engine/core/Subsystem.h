#pragma once
// An engine module that takes part in the frame (physics, tweens, audio, drawing, input ...).
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Scene;
class GameObject;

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
    virtual void collectLoadWork(Scene& /*scene*/, std::vector<std::function<void()>>& /*steps*/) {}
};

}  // namespace eng
