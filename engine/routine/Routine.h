#pragma once
// Resumable routines as C++20 coroutines. A routine is started on a component and waits with
//   co_await waitSeconds(0.5f);  co_await nextFrame();  co_await waitUntil([&] { return done; });
// or by awaiting another routine. It ends with its owner: stopped by handle, by stopAllRoutines(),
// or when its object is deactivated or destroyed.
#include <coroutine>
#include <functional>
#include <utility>

namespace eng {

struct RoutineEntry;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, Frame, Until };
    Kind kind = Kind::None;
    float remaining = 0.0f;
    std::function<bool()> until;
};

class Routine {
  public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() noexcept {}

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Awaitable that parks the running routine on a wait condition.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() noexcept {}
};

/// Waits this many seconds of scaled game time (a time scale of 0 pauses the wait).
inline WaitAwaiter waitSeconds(float seconds) {
    return {{RoutineWait::Kind::Seconds, seconds, {}}};
}
/// Waits seconds of unscaled time.
inline WaitAwaiter waitSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
/// Resumes on the next frame.
inline WaitAwaiter nextFrame() {
    return {{RoutineWait::Kind::Frame, 0.0f, {}}};
}
/// Resumes on the first frame on which the predicate is true (tested once per frame).
inline WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0.0f, std::move(predicate)}};
}

}  // namespace eng
