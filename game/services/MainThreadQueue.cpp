/*
 * Swaps the whole deque out under the lock, so queued work is run or destroyed with the mutex free
 * and may post again.
 */
#include "game/services/MainThreadQueue.h"

namespace game {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

int MainThreadQueue::drain() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(work_);
    }
    for (auto& work : ready) work();
    return static_cast<int>(ready.size());
}

void MainThreadQueue::clear() {
    // Declared before the lock, so destroyed after its release.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(work_);
}

}  // namespace game
