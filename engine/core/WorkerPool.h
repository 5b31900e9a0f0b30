#pragma once
// A few threads that run jobs off the main thread (rasterising art, synthesising sounds), first
// come first served. They sleep while there is nothing to do. Jobs still queued when the pool
// goes are dropped; the running ones finish first. SDL threads, so SDL tidies what it keeps for
// each (its error text) when they end.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class WorkerPool {
  public:
    /// Starts this many threads (at least one).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues a job; it runs on one of the pool's threads (here, if none could be started).
    void submit(std::function<void()> job);
    /// Threads to use for background work on this machine: one less than its cores, 1 to 3.
    static int suggestedThreads();

  private:
    static int run(void* pool);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<SDL_Thread*> threads_;
};

}  // namespace eng
