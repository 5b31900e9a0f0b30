/*
 * Runs coroutines and delayed calls for their owners, one pass per frame. start and invoke add an
 * entry, a wait parks it, and tick resumes those that are due. When a routine awaits another, the
 * entry's current handle moves to the child and returns to the parent at the child's end, so one
 * entry stands for the whole chain. The stop calls only mark entries finished, and tick frees
 * them. beginFrame has to run before tick, because waits are measured against the times and frame
 * number it sets.
 */
#include "engine/routine/RoutineScheduler.h"

#include <SDL.h>

namespace eng {
namespace {
// Slack for rounding in summed frame times: a wait ending at 0.5 is due at 0.499995 rather than a
// frame later.
constexpr double kTimeEpsilon = 1e-5;
}

// A child hands control straight back to the routine awaiting it, within the same resume. Only the
// root has no continuation, so only its end finishes the entry. The frame stays suspended here
// until its owner destroys it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.entry) p.entry->current = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->finished = true;
    return std::noop_coroutine();
}

// Returning from here leads on to final_suspend, so a parent awaiting the failed routine carries
// on as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "a routine threw an exception; it was ended");
}

std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    // The child shares its parent's entry, so a wait inside it parks the whole chain; returning
    // its handle starts it at once.
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry) child.entry->current = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineEntry* e = h.promise().entry;
    if (e && e->scheduler) e->scheduler->park(*e, std::move(wait));
}

RoutineScheduler::~RoutineScheduler() {
    // Destroying the root is enough: awaited children are held by Routine objects inside their
    // parents' frames and go with them.
    for (RoutineEntry& e : entries_)
        if (e.root) e.root.destroy();
}

void RoutineScheduler::beginFrame(double time, double unscaledTime, uint64_t frame) {
    time_ = time;
    unscaledTime_ = unscaledTime;
    frame_ = frame;
}

void RoutineScheduler::park(RoutineEntry& e, RoutineWait wait) {
    e.wait = std::move(wait);
    // Remembering the frame keeps a wait of zero seconds from coming due again in the same frame.
    e.waitFrame = frame_;
    if (e.wait.kind == RoutineWait::Kind::Seconds) e.resumeAt = time_ + e.wait.remaining;
    if (e.wait.kind == RoutineWait::Kind::RealSeconds)
        e.resumeAt = unscaledTime_ + e.wait.remaining;
}

RoutineHandle RoutineScheduler::start(ObjectId owner, ObjectId ownerObject, Routine routine) {
    if (!routine.valid()) return {};
    RoutineEntry& e = entries_.emplace_back();
    e.serial = nextSerial_++;
    e.owner = owner;
    e.ownerObject = ownerObject;
    e.scheduler = this;
    e.root = routine.release();
    // The promise keeps the entry's address, so entries must not move in memory while others are
    // added or removed.
    e.root.promise().entry = &e;
    e.current = e.root;
    RoutineHandle handle{e.serial};
    resume(e);  // runs up to its first wait, as a started routine does
    return handle;
}

// A negative repeatSeconds means the call runs once; zero repeats it every frame.
RoutineHandle RoutineScheduler::invoke(ObjectId owner, ObjectId ownerObject,
                                       std::function<void()> fn, float seconds, std::string name,
                                       float repeatSeconds) {
    RoutineEntry& e = entries_.emplace_back();
    e.serial = nextSerial_++;
    e.owner = owner;
    e.ownerObject = ownerObject;
    e.scheduler = this;
    e.call = std::move(fn);
    e.name = std::move(name);
    e.repeat = repeatSeconds;
    park(e, {RoutineWait::Kind::Seconds, seconds, {}});
    return {e.serial};
}

// Only marks the entry, so a routine can stop itself while running without its frame being
// destroyed under it.
void RoutineScheduler::stop(RoutineHandle handle) {
    for (RoutineEntry& e : entries_)
        if (e.serial == handle.serial) e.finished = true;
}

void RoutineScheduler::stopOwnedBy(ObjectId owner, bool routines, bool calls,
                                   const std::string* name) {
    for (RoutineEntry& e : entries_) {
        if (e.owner != owner) continue;
        bool isCall = static_cast<bool>(e.call);
        if ((isCall && !calls) || (!isCall && !routines)) continue;
        // A null name matches every entry of the owner that the two flags let through.
        if (name && e.name != *name) continue;
        e.finished = true;
    }
}

void RoutineScheduler::stopOnObject(ObjectId object) {
    for (RoutineEntry& e : entries_)
        if (e.ownerObject == object) e.finished = true;
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    for (const RoutineEntry& e : entries_)
        if (e.serial == handle.serial) return !e.finished;
    return false;
}

bool RoutineScheduler::hasCall(ObjectId owner, const std::string& name) const {
    for (const RoutineEntry& e : entries_)
        if (e.owner == owner && e.call && !e.finished && (name.empty() || e.name == name))
            return true;
    return false;
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    // Stopped entries stay in the list until the next tick, so they are left out here.
    for (const RoutineEntry& e : entries_) n += e.finished ? 0 : 1;
    return n;
}

bool RoutineScheduler::due(const RoutineEntry& e) const {
    switch (e.wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Seconds:
            return time_ + kTimeEpsilon >= e.resumeAt && e.waitFrame < frame_;
        case RoutineWait::Kind::RealSeconds:
            return unscaledTime_ + kTimeEpsilon >= e.resumeAt && e.waitFrame < frame_;
        case RoutineWait::Kind::Frame:
            return e.waitFrame < frame_;
        case RoutineWait::Kind::Until:
            // The predicate is tested last, so it does not run in the frame in which the wait
            // began.
            return e.waitFrame < frame_ && e.wait.until && e.wait.until();
    }
    return false;
}

void RoutineScheduler::resume(RoutineEntry& e) {
    // Cleared before running, because the code resumed below may park the entry with a new wait
    // that must be kept.
    e.wait = {};
    if (e.call) {
        e.call();
        // The call may have stopped its own entry, which then must not be parked again. The next
        // delay counts from this frame's time: a 0.5 second repeat due at 10.5 but run at 10.52 is
        // next due at 11.02.
        if (e.repeat >= 0.0f && !e.finished)
            park(e, {RoutineWait::Kind::Seconds, e.repeat, {}});
        else
            e.finished = true;
        return;
    }
    e.current.resume();
}

void RoutineScheduler::tick() {
    // Entries started while ticking are appended and wait for the next frame.
    auto end = entries_.end();
    if (!entries_.empty()) --end;
    for (auto it = entries_.begin(); !entries_.empty();) {
        // Noted before the entry can be erased, since an erased iterator may not be compared with
        // end.
        bool last = it == end;
        if (!it->finished && due(*it)) resume(*it);
        // Taken after resume, so it can reach entries just appended, and before the erase that
        // invalidates it; the check on last stops the pass at the entry that was last when it
        // began.
        auto next = std::next(it);
        if (it->finished) {
            if (it->root) it->root.destroy();
            entries_.erase(it);
        }
        if (last) break;
        it = next;
    }
}

}  // namespace eng
