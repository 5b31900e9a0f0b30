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

void ServiceWorker::post(double delaySeconds, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.emplace(std::pair{now_ + delaySeconds, posted_++}, std::move(work));
    }
    wake_.notify_all();
}

void ServiceWorker::advance(double seconds) {
    {
        std::lock_guard lock(mutex_);
        now_ += seconds;
    }
    wake_.notify_all();
}

void ServiceWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] {
            return stopping_ || (!work_.empty() && work_.begin()->first.first <= now_);
        });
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
