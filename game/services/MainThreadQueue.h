#pragma once
// Work handed from the services' threads to the game's main thread. An ad network or the consent
// service answers on its own thread; what the answer does (paying stars, starting networks, opening
// dialogs) changes the scene, so it is queued here and run by the ads facade's update.
#include <deque>
#include <functional>
#include <mutex>

namespace game {

class MainThreadQueue {
  public:
    /// Queues work for the main thread; safe from any thread.
    void post(std::function<void()> work);
    /// Runs, on the calling thread, the work queued before the call, oldest first. Work that posts
    /// more waits for the next drain. Returns how much ran.
    int drain();
    /// Drops whatever waits (the facade is going away and its networks with it).
    void clear();

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

}  // namespace game
