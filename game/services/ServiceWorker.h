#pragma once
// The thread of an outside service (an ad network, the consent service): it does its work at
// times of its own clock, and the main thread moves that clock on every frame by the frame's
// unscaled seconds. So a video that takes two seconds to load takes two seconds of game time on
// another thread: the same in a window, in a headless run and in a test that advances frames.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace game {

class ServiceWorker {
  public:
    ServiceWorker();
    /// Stops the thread; work that has not run is dropped.
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    /// Runs work on the worker thread once the clock is delaySeconds past where it is now; work
    /// due at the same time runs in the order it was posted.
    void post(double delaySeconds, std::function<void()> work);
    /// Moves the clock on by seconds (the main thread, once a frame).
    void advance(double seconds);
    /// The worker thread, which runs every piece of work.
    std::thread::id threadId() const { return thread_.get_id(); }

  private:
    void run();
    bool workIsDue() const;  // with the lock held

    std::mutex mutex_;
    std::condition_variable wake_;
    double now_ = 0.0;
    std::uint64_t posted_ = 0;
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> work_;  // by due time, order
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts once everything it reads exists
};

}  // namespace game
