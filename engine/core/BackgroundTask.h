#pragma once
// One piece of work on a thread of its own, its result taken later through a future. The thread
// is SDL's, so what SDL keeps for a thread (the text of its last error) goes with it; a thread
// SDL did not start keeps that for ever.
#include <SDL.h>

#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace eng {

/// Runs job on a new thread (here, when no thread can be started) and gives its result.
template <class T>
std::future<T> runInBackground(const char* name, std::function<T()> job) {
    auto task = std::make_unique<std::packaged_task<T()>>(std::move(job));
    std::future<T> result = task->get_future();
    auto run = [](void* data) {
        std::unique_ptr<std::packaged_task<T()>> owned(static_cast<std::packaged_task<T()>*>(data));
        (*owned)();
        return 0;
    };
    if (SDL_Thread* thread = SDL_CreateThread(run, name, task.get())) {
        task.release();  // the thread owns it now
        SDL_DetachThread(thread);
    } else {
        (*task)();
    }
    return result;
}

}  // namespace eng
