/*
 * Hands queued jobs to a fixed set of threads through one mutex-guarded queue. submit adds a job
 * and wakes one worker; run, the loop of each thread, takes the oldest job and runs it with the
 * lock released.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <thread>

namespace eng {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        if (SDL_Thread* t = SDL_CreateThread(run, "worker", this))
            threads_.push_back(t);
        else
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no worker thread: %s", SDL_GetError());
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Changed under the lock, so a worker about to sleep cannot miss it between its check and
        // its wait.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
}

void WorkerPool::submit(std::function<void()> job) {
    if (threads_.empty()) return job();  // no thread could be started: work here instead
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

int WorkerPool::suggestedThreads() {
    int cores = int(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0 and still gives 1; 8 cores give 3.
    return std::clamp(cores - 1, 1, 3);
}

int WorkerPool::run(void* pool) {
    auto* self = static_cast<WorkerPool*>(pool);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(self->mutex_);
            self->wake_.wait(lock, [self] { return self->stopping_ || !self->jobs_.empty(); });
            if (self->stopping_) return 0;
            job = std::move(self->jobs_.front());
            self->jobs_.pop_front();
        }
        job();
    }
}

}  // namespace eng
