#include "game/services/ServiceWorker.h"

namespace game {

ServiceWorker::ServiceWorker() : thread_([this] { run(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool ServiceWorker::workIsDue() const {
    return !work_.empty() && work_.begin()->first.first <= now_;
}

// The thread is woken only when some work has come due, so it sleeps through the frames in
// between instead of waking on each one to find nothing to do.
void ServiceWorker::post(double delaySeconds, std::function<void()> work) {
    bool due = false;
    {
        std::lock_guard lock(mutex_);
        work_.emplace(std::pair{now_ + delaySeconds, posted_++}, std::move(work));
        due = workIsDue();
    }
    if (due) wake_.notify_one();
}

void ServiceWorker::advance(double seconds) {
    bool due = false;
    {
        std::lock_guard lock(mutex_);
        now_ += seconds;
        due = workIsDue();
    }
    if (due) wake_.notify_one();
}

void ServiceWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || workIsDue(); });
        if (stopping_) return;
        std::function<void()> work = std::move(work_.begin()->second);
        work_.erase(work_.begin());
        lock.unlock();
        work();
        work = nullptr;  // whatever it holds is released off the lock too
        lock.lock();
    }
}

}  // namespace game
