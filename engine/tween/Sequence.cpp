/*
 * Turns chained builder calls into changes on a sequence that the tween manager holds. A Sequence
 * is just an id, so each call looks its data up again through the current manager and does nothing
 * when there is no manager or no matching sequence. The builders return a copy of the same id,
 * which is what lets calls be chained on a const handle.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
using Placement = TweenManager::Placement;
}

// The pointer is meant for immediate use; look it up again in each call rather than keeping it.
SequenceData* Sequence::data() const {
    TweenManager* manager = TweenManager::current();
    return manager ? manager->find(*this) : nullptr;
}

Sequence Sequence::append(TweenHandle tween) const {
    if (TweenManager* m = TweenManager::current()) m->add(*this, tween, Placement::Append, 0.0f);
    return *this;
}

Sequence Sequence::join(TweenHandle tween) const {
    if (TweenManager* m = TweenManager::current()) m->add(*this, tween, Placement::Join, 0.0f);
    return *this;
}

Sequence Sequence::insert(float atSeconds, TweenHandle tween) const {
    if (TweenManager* m = TweenManager::current())
        m->add(*this, tween, Placement::Insert, atSeconds);
    return *this;
}

// Lengthens the pass without adding a tween. Ignored once the sequence has started; a negative
// pause counts as 0.
Sequence Sequence::appendInterval(float seconds) const {
    if (SequenceData* s = data(); s && !s->started) s->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::appendCallback(std::function<void()> fn) const {
    if (TweenManager* m = TweenManager::current()) m->addCallback(*this, std::move(fn));
    return *this;
}

Sequence Sequence::loops(int count, LoopType type) const {
    if (SequenceData* s = data()) {
        // Any negative count becomes -1, and 0 becomes a single pass.
        s->loops = count < 0 ? -1 : std::max(count, 1);
        s->loopType = type;
    }
    return *this;
}

// Takes effect only before the start, with negative values raised to 0.
Sequence Sequence::delay(float seconds) const {
    if (SequenceData* s = data(); s && !s->started) s->delay = std::max(seconds, 0.0f);
    return *this;
}

// Replaces an earlier callback instead of adding a second one.
Sequence Sequence::onComplete(std::function<void()> fn) const {
    if (SequenceData* s = data()) s->onComplete = std::move(fn);
    return *this;
}

Sequence Sequence::onUpdate(std::function<void()> fn) const {
    if (SequenceData* s = data()) s->onUpdate = std::move(fn);
    return *this;
}

Sequence Sequence::unscaled(bool on) const {
    if (SequenceData* s = data()) s->unscaled = on;
    return *this;
}

void Sequence::kill(bool complete) const {
    if (TweenManager* manager = TweenManager::current()) manager->kill(*this, complete);
}

bool Sequence::isActive() const {
    return data() != nullptr;
}

float Sequence::duration() const {
    SequenceData* s = data();
    return s ? s->duration : 0.0f;
}

}  // namespace eng
