#include "engine/anim/AnimationEvents.h"

namespace eng {

void AnimationEvents::bind(std::string eventName, Handler handler) {
    if (handler)
        handlers_[std::move(eventName)] = std::move(handler);
    else
        handlers_.erase(eventName);
}

void AnimationEvents::unbind(const std::string& eventName) {
    handlers_.erase(eventName);
}

bool AnimationEvents::isBound(const std::string& eventName) const {
    return handlers_.count(eventName) != 0;
}

bool AnimationEvents::fire(const std::string& eventName, const AnimationEventArg& arg) {
    auto it = handlers_.find(eventName);
    if (it == handlers_.end()) return false;
    // A copy, so the operation may rebind its own name (or this table may go) while it runs.
    Handler handler = it->second;
    handler(arg);
    return true;
}

}  // namespace eng
