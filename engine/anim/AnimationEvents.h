#pragma once
// The key-frame event bindings of an animated object: scene builders bind each event name of the
// object's clips to a game operation (close the eyelids, play a chewing sound). The Animator and
// the Animation on the same object call through it.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationEventArg.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationEvents : public Component {
  public:
    using Handler = std::function<void(const AnimationEventArg&)>;

    /// Binds an event name to an operation; binding a name again replaces its operation.
    void bind(std::string eventName, Handler handler);
    /// Forgets the operation of a name; its events are then skipped (and logged once).
    void unbind(const std::string& eventName);
    /// Is an operation bound to the name?
    bool isBound(const std::string& eventName) const;
    /// Calls the operation bound to the name; false when nothing is bound. The operation may
    /// rebind names, change animators or destroy objects.
    bool fire(const std::string& eventName, const AnimationEventArg& arg);

  private:
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace eng
