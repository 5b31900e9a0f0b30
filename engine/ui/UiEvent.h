#pragma once
// Listeners of a widget event (a button's click, a slider's new value). A listener may add or
// remove listeners while it runs; the change applies from the next invoke.
#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; listeners run in the order they were added.
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    /// Removes every listener (a scene rebinding its buttons).
    void removeAllListeners() { listeners_.clear(); }
    /// How many listeners there are.
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    /// Calls every listener.
    void invoke(Args... args) {
        std::vector<Listener> running = listeners_;
        for (auto& listener : running) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace eng
