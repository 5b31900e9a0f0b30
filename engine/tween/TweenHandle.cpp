/*
 * Each setter looks its tween up in the current manager and writes straight into the pooled
 * record; without a manager or a live tween the lookup gives null and only the handle is returned.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace eng {

TweenData* TweenHandle::data() const {
    TweenManager* manager = TweenManager::current();
    return manager ? manager->find(*this) : nullptr;
}

TweenHandle TweenHandle::ease(Ease ease) const {
    if (TweenData* t = data()) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::loops(int count, LoopType type) const {
    if (TweenData* t = data()) {
        // Any negative count means endless and 0 becomes 1, so loops is -1 or at least 1.
        t->loops = count < 0 ? -1 : std::max(count, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::delay(float seconds) const {
    // Played time is counted from the delay, so changing it after the start would make the tween
    // jump.
    if (TweenData* t = data(); t && !t->started) t->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle TweenHandle::onComplete(std::function<void()> fn) const {
    if (TweenData* t = data()) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::onUpdate(std::function<void()> fn) const {
    if (TweenData* t = data()) t->onUpdate = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::unscaled(bool on) const {
    if (TweenData* t = data()) t->unscaled = on;
    return *this;
}

TweenHandle TweenHandle::relative(bool on) const {
    // After the start, capture has already settled the end value.
    if (TweenData* t = data(); t && !t->started) t->relative = on;
    return *this;
}

void TweenHandle::kill(bool complete) const {
    if (TweenManager* manager = TweenManager::current()) manager->kill(*this, complete);
}

bool TweenHandle::isActive() const {
    return data() != nullptr;
}

}  // namespace eng
