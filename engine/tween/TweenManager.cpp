/*
 * Runs tweens and sequences out of pooled slots. Once a frame, advance moves the free-standing
 * tweens by their own clocks and then the sequences, which place their members by position on a
 * timeline; both paths lead to seek, which turns a time into eased progress and writes it to the
 * target. Callbacks may kill or create tweens, so a slot turns dead at once but is freed only in
 * compact, and the state is looked at again after callbacks. A handle pairs a slot with a
 * generation, and a linked list per object finds that object's tweens.
 */
#include "engine/tween/TweenManager.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

// Frame times add up in float; this keeps a 1 s tween at 60 frames ending on the 60th frame.
constexpr double kEpsilon = 1e-5;
constexpr size_t kDefaultTweens = 256, kDefaultSequences = 64;

TweenManager* g_current = nullptr;

// 0 marks an empty handle, so a counter that wraps around skips it.
void bumpGeneration(uint32_t& generation) {
    if (++generation == 0) generation = 1;
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    if (g_current)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "a second TweenManager replaces the first");
    g_current = this;
    reserve(kDefaultTweens, kDefaultSequences);
}

TweenManager::~TweenManager() {
    if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::current() {
    return g_current;
}

TweenManager* TweenManager::require() {
    static bool reported = false;
    if (!g_current && !reported) {
        reported = true;
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "no TweenManager was added to the engine; tweens do nothing");
    }
    return g_current;
}

void TweenManager::reserve(size_t tweens, size_t sequences) {
    tweens_.reserve(tweens);
    sequences_.reserve(sequences);
    activeTweens_.reserve(tweens);
    activeSequences_.reserve(sequences);
    // Indexed by object handle; about as many objects as tweens is a fair first guess.
    if (byObject_.size() < tweens) byObject_.resize(tweens, kNoSlot);
}

void TweenManager::onPhase(FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) advance();
}

void TweenManager::onObjectDestroyed(GameObject& object) {
    // An empty target id matches all tweens of the object. Nothing is completed, so no onComplete
    // runs for an object on its way out.
    killTweensOf(object.id(), {}, false);
}

void TweenManager::onComponentDestroyed(Object& component) {
    if (auto* c = dynamic_cast<Component*>(&component))
        killTweensOf(c->gameObject().id(), c->id(), false);
}

// ---- tweens ----

TweenHandle TweenManager::create(TweenKind kind, Object* target, ObjectId object, float seconds) {
    // Written as a negated comparison so that NaN, for which the comparison is false, is caught
    // along with negative values.
    if (!(seconds >= 0.0f)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "tween duration %f is not valid; using 0",
                    double(seconds));
        seconds = 0.0f;
    }
    uint32_t index = tweens_.acquire();
    TweenData& t = tweens_[index];
    // The reused slot goes back to defaults but keeps its generation: starting again at 1 could
    // make an old handle match the new tween.
    TweenData fresh;
    fresh.generation = t.generation;
    t = std::move(fresh);
    t.state = SlotState::Live;
    t.kind = kind;
    t.target = target ? target->id() : ObjectId{};
    t.object = object;
    t.duration = seconds;
    t.createdFrame = engine_.time().frameCount();
    listUnder(index);
    ++liveTweens_;
    activeTweens_.push_back(index);
    return {index, t.generation};
}

TweenData* TweenManager::find(TweenHandle handle) {
    if (!handle.generation_ || !tweens_.contains(handle.index_)) return nullptr;
    TweenData& t = tweens_[handle.index_];
    return t.generation == handle.generation_ && t.state == SlotState::Live ? &t : nullptr;
}

void TweenManager::advance() {
    const Time& time = engine_.time();
    uint64_t frame = time.frameCount();
    float scaled = time.deltaTime(), unscaled = time.unscaledDeltaTime();
    // What callbacks start while this runs is appended and first moves next frame, as is what
    // was started earlier in this frame: a tween's time counts from the frame it was made.
    size_t count = activeTweens_.size();
    // An index loop with a fixed count, since a callback can append to the list and move its
    // storage.
    for (size_t i = 0; i < count; ++i) {
        uint32_t index = activeTweens_[i];
        TweenData& t = tweens_[index];
        // A member of a sequence is driven by its sequence; moving it here too would run it twice.
        if (t.state != SlotState::Live || t.sequence != kNoSlot || t.createdFrame == frame)
            continue;
        updateTween(index, t.unscaled ? unscaled : scaled);
    }
    count = activeSequences_.size();
    for (size_t i = 0; i < count; ++i) {
        uint32_t index = activeSequences_[i];
        SequenceData& s = sequences_[index];
        if (s.state != SlotState::Live || s.createdFrame == frame) continue;
        updateSequence(index, s.unscaled ? unscaled : scaled);
    }
    compact();
}

void TweenManager::updateTween(uint32_t index, float step) {
    TweenData& t = tweens_[index];
    Object* target = nullptr;
    if (t.target && !(target = Object::find(t.target))) {
        markDead(index);  // its object is gone: never touch it, never call back
        return;
    }
    t.clock += step;
    bool ended = seek(t, target, t.clock);
    if (t.state != SlotState::Live || !t.started) return;
    if (t.onUpdate) {
        t.onUpdate();
        if (t.state != SlotState::Live) return;
    }
    if (ended) finish(index);
}

// Puts the tween at time seconds from its creation, delay included, and returns whether that is
// its end. Once started it can go back as well as forward, since the start value is captured only
// the first time.
bool TweenManager::seek(TweenData& t, Object* target, double time) {
    if (!t.started) {
        if (time < t.delay - kEpsilon) return false;
        t.started = true;
        t.capture(target);
    }
    double played = std::max(0.0, time - t.delay);
    bool ended = false;
    int64_t pass = 0;
    float progress = 1.0f;
    // A duration of 0 ends on its first frame, even when endless, which also keeps the divisions
    // below away from zero.
    if (t.duration <= 0.0f || (t.loops > 0 && played >= t.fullDuration() - t.delay - kEpsilon)) {
        ended = true;
        // The last pass decides where the tween ends: two ping-pong passes finish with pass 1,
        // which is backward, so on the start value.
        pass = t.loops > 0 ? t.loops - 1 : 0;
    } else {
        // With a duration of 0.5 and 0.6 played, this is pass 1 at progress 0.2; in a ping-pong
        // that pass is backward, so the curve is read at 0.8.
        pass = int64_t(played / t.duration);
        progress = float(std::clamp((played - double(pass) * t.duration) / t.duration, 0.0, 1.0));
    }
    bool backward = t.loopType == LoopType::PingPong && (pass & 1);
    t.apply(target, applyEase(t.ease, backward ? 1.0f - progress : progress), backward);
    return ended;
}

void TweenManager::finish(uint32_t index) {
    // Dead before the callback, so inside onComplete the handle already reads as ended and killing
    // it from there does nothing.
    markDead(index);
    // Slots are only recycled at the end of an advance, so the callback stays valid while it
    // runs, even if it kills everything.
    TweenData& t = tweens_[index];
    if (t.onComplete) t.onComplete();
}

// Ends a tween without freeing its slot: old handles stop matching, and it leaves its object's
// list, so isTweening is right at once. The sequence links stay, so a walk over the sequence can
// go on past it. A second call does nothing.
void TweenManager::markDead(uint32_t index) {
    TweenData& t = tweens_[index];
    if (t.state != SlotState::Live) return;
    t.state = SlotState::Dead;
    bumpGeneration(t.generation);
    unlist(index);
    --liveTweens_;
}

void TweenManager::release(uint32_t index) {
    TweenData& t = tweens_[index];
    markDead(index);
    t.onComplete = nullptr;
    t.onUpdate = nullptr;
    t.onValue = nullptr;
    t.path.reset();
    t.sequence = kNoSlot;
    t.state = SlotState::Free;
    tweens_.release(index);
}

void TweenManager::kill(TweenHandle handle, bool complete) {
    TweenData* t = find(handle);
    if (!t) return;
    uint32_t index = handle.index_;
    if (!complete) {
        markDead(index);
        return;
    }
    Object* target = t->target ? Object::find(t->target) : nullptr;
    if (t->target && !target) {
        markDead(index);
        return;
    }
    if (t->loops < 0) {
        double played = std::max(0.0, t->clock - t->delay);
        // Cuts an endless tween to the passes begun so far: a duration of 2 with 5 seconds played
        // gives 3 passes, so it jumps to second 6.
        t->loops = 1 + (t->duration > 0.0f ? int(played / t->duration) : 0);
    }
    seek(*t, target, t->fullDuration());
    if (t->state == SlotState::Live) finish(index);
}

// ---- sequences ----

Sequence TweenManager::createSequence(ObjectId owner) {
    uint32_t index = sequences_.acquire();
    SequenceData& s = sequences_[index];
    SequenceData fresh;
    fresh.generation = s.generation;
    s = std::move(fresh);
    s.state = SlotState::Live;
    s.owner = owner;
    s.createdFrame = engine_.time().frameCount();
    ++liveSequences_;
    activeSequences_.push_back(index);
    return {index, s.generation};
}

bool TweenManager::ownerGone(const SequenceData& s) const {
    return s.owner && !Object::find(s.owner);
}

SequenceData* TweenManager::find(Sequence sequence) {
    if (!sequence.generation_ || !sequences_.contains(sequence.index_)) return nullptr;
    SequenceData& s = sequences_[sequence.index_];
    if (s.generation != sequence.generation_ || s.state != SlotState::Live) return nullptr;
    // A sequence whose owner is gone counts as ended here, even before its next update marks it
    // dead.
    return ownerGone(s) ? nullptr : &s;
}

void TweenManager::add(Sequence sequence, TweenHandle tween, Placement placement, float atSeconds) {
    SequenceData* s = find(sequence);
    TweenData* t = find(tween);
    if (!s || !tween.generation_) return;  // an empty tween was logged where it was made
    if (s->started) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "a sequence takes no tweens once it plays");
        return;
    }
    if (!t || t->started || t->sequence != kNoSlot) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "only a new tween can join a sequence (this one ended, plays or belongs to "
                     "another sequence)");
        return;
    }
    if (t->loops < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "an endless tween plays once inside a sequence");
        t->loops = 1;
    }
    // Append starts at the present end, Join together with the last appended tween. Append 1 s,
    // then 0.5 s, which starts at 1; a 2 s Join also starts at 1 and makes the sequence 3 s long.
    float start = placement == Placement::Append ? s->duration
                  : placement == Placement::Join ? s->lastStart
                                                 : std::max(0.0f, atSeconds);
    if (placement == Placement::Append) s->lastStart = start;
    s->duration = std::max(s->duration, start + float(t->fullDuration()));
    t->sequence = sequence.index_;
    t->sequenceStart = start;
    // Linked in the order of adding, not of start time; render and beginPass walk in this order or
    // its reverse.
    t->sequencePrev = s->last;
    t->sequenceNext = kNoSlot;
    if (s->last != kNoSlot)
        tweens_[s->last].sequenceNext = tween.index_;
    else
        s->first = tween.index_;
    s->last = tween.index_;
}

void TweenManager::addCallback(Sequence sequence, std::function<void()> fn) {
    SequenceData* s = find(sequence);
    if (!s || !fn) return;
    // The call becomes a tween of zero length with fn as its onComplete, which render runs when
    // the position reaches it. Insert leaves lastStart alone, so a later Join still lines up with
    // the tween appended before the call.
    TweenHandle call = create(TweenKind::Callback, nullptr, {}, 0.0f);
    tweens_[call.index_].onComplete = std::move(fn);
    add(sequence, call, Placement::Insert, s->duration);
    // If add refused it, the tween stands alone and a later advance would run fn anyway, so it is
    // ended here.
    if (TweenData* t = find(call); t && t->sequence == kNoSlot) markDead(call.index_);
}

void TweenManager::updateSequence(uint32_t index, float step) {
    SequenceData& s = sequences_[index];
    if (ownerGone(s)) {
        markSequenceDead(index);
        return;
    }
    s.clock += step;
    double played = s.clock - s.delay;
    if (!s.started && played < -kEpsilon) return;
    s.started = true;
    played = std::max(0.0, played);
    const double length = s.duration;
    bool ended = false;
    int64_t pass = 0;
    double position = length;
    if (length <= 0.0 || (s.loops > 0 && played >= length * s.loops - kEpsilon)) {
        ended = true;
        pass = s.loops > 0 ? s.loops - 1 : s.pass;
    } else {
        pass = int64_t(played / length);
        position = played - double(pass) * length;
    }
    auto forward = [&](int64_t p) { return !(s.loopType == LoopType::PingPong && (p & 1)); };
    // A long frame may span whole passes, and each is played to its end so that its callbacks are
    // not lost. From pass 0, a length of 1 with 3 loops and 2.5 played renders passes 0 and 1 at
    // their ends, then pass 2 at 0.5.
    while (s.pass < pass) {
        render(index, forward(s.pass) ? length : 0.0, forward(s.pass));
        if (s.state != SlotState::Live) return;
        ++s.pass;
        beginPass(index);
        if (s.state != SlotState::Live) return;
    }
    render(index, forward(pass) ? position : length - position, forward(pass));
    if (s.state != SlotState::Live) return;
    if (s.onUpdate) {
        s.onUpdate();
        if (s.state != SlotState::Live) return;
    }
    if (ended) {
        markSequenceDead(index);
        if (s.onComplete) s.onComplete();
    }
}

// Places the members for one position on the timeline. They are given their time directly, so
// their own clock and unscaled setting play no part here.
void TweenManager::render(uint32_t index, double position, bool forward) {
    SequenceData& s = sequences_[index];
    uint32_t i = forward ? s.first : s.last;
    while (i != kNoSlot && s.state == SlotState::Live) {
        TweenData& t = tweens_[i];
        uint32_t next = forward ? t.sequenceNext : t.sequencePrev;
        double start = t.sequenceStart, end = start + t.fullDuration();
        bool due = forward ? position >= start - kEpsilon : position <= end + kEpsilon;
        // passDone leaves a finished member alone for the rest of the pass, so it neither calls
        // back twice nor overwrites a value that another member now animates.
        if (t.state == SlotState::Live && !t.passDone && due) {
            bool reached = forward ? position >= end - kEpsilon : position <= start + kEpsilon;
            Object* target = t.target ? Object::find(t.target) : nullptr;
            if (t.target && !target) {
                markDead(i);
            } else if (t.kind == TweenKind::Callback) {
                t.passDone = true;
                if (t.onComplete) t.onComplete();
            } else {
                seek(t, target, std::clamp(position - start, 0.0, end - start));
                if (t.state == SlotState::Live && t.onUpdate) t.onUpdate();
                if (t.state == SlotState::Live && reached) {
                    t.passDone = true;
                    // A tween's own onComplete runs only in forward passes; in a backward pass it
                    // arrives at its start.
                    if (forward && t.onComplete) t.onComplete();
                }
            }
        }
        i = next;
    }
}

// Clears passDone so that the members can play again. A ping-pong leaves the values where they
// are, as the next pass runs back from there.
void TweenManager::beginPass(uint32_t index) {
    SequenceData& s = sequences_[index];
    bool restart = s.loopType == LoopType::Restart;
    // A restart puts every tween back to its start, latest first, so that where two tweens
    // animate the same value the earlier one's start value wins.
    for (uint32_t i = s.last; i != kNoSlot && s.state == SlotState::Live;) {
        TweenData& t = tweens_[i];
        uint32_t prev = t.sequencePrev;
        t.passDone = false;
        // A tween that has not started has no captured start value to go back to.
        if (restart && t.state == SlotState::Live && t.started && t.kind != TweenKind::Callback) {
            if (Object* target = t.target ? Object::find(t.target) : nullptr; target || !t.target)
                seek(t, target, 0.0f);
            else
                markDead(i);
        }
        i = prev;
    }
}

void TweenManager::markSequenceDead(uint32_t index) {
    SequenceData& s = sequences_[index];
    if (s.state != SlotState::Live) return;
    s.state = SlotState::Dead;
    bumpGeneration(s.generation);
    --liveSequences_;
    for (uint32_t i = s.first; i != kNoSlot; i = tweens_[i].sequenceNext) markDead(i);
}

void TweenManager::releaseSequence(uint32_t index) {
    SequenceData& s = sequences_[index];
    markSequenceDead(index);
    for (uint32_t i = s.first; i != kNoSlot;) {
        uint32_t next = tweens_[i].sequenceNext;
        release(i);
        i = next;
    }
    s.first = s.last = kNoSlot;
    s.onComplete = nullptr;
    s.onUpdate = nullptr;
    s.state = SlotState::Free;
    sequences_.release(index);
}

void TweenManager::kill(Sequence sequence, bool complete) {
    SequenceData* s = find(sequence);
    if (!s) return;
    if (!complete) {
        markSequenceDead(sequence.index_);
        return;
    }
    // Makes the current pass the last one: in pass 3, with a length of 2 and no delay, the clock
    // goes to 8, and the update with a zero step plays the rest, callbacks included.
    if (s->loops < 0) s->loops = int(s->pass) + 1;
    s->clock = s->delay + double(s->duration) * s->loops;
    updateSequence(sequence.index_, 0.0f);
}

// ---- by target ----

void TweenManager::listUnder(uint32_t index) {
    TweenData& t = tweens_[index];
    if (!t.object) return;
    size_t slot = t.object.index;
    if (slot >= byObject_.size())
        byObject_.resize(std::max(slot + 1, byObject_.size() * 2), kNoSlot);
    t.objectPrev = kNoSlot;
    t.objectNext = byObject_[slot];
    if (t.objectNext != kNoSlot) tweens_[t.objectNext].objectPrev = index;
    byObject_[slot] = index;
    t.listed = true;
}

void TweenManager::unlist(uint32_t index) {
    TweenData& t = tweens_[index];
    if (!t.listed) return;
    if (t.objectPrev != kNoSlot)
        tweens_[t.objectPrev].objectNext = t.objectNext;
    else
        byObject_[t.object.index] = t.objectNext;
    if (t.objectNext != kNoSlot) tweens_[t.objectNext].objectPrev = t.objectPrev;
    t.objectPrev = t.objectNext = kNoSlot;
    t.listed = false;
}

int TweenManager::killTweensOf(ObjectId object, ObjectId target, bool complete) {
    if (!object || object.index >= byObject_.size()) return 0;
    auto matches = [&](const TweenData& t) {
        // The list is found by the index alone, so the whole id is compared as well; an empty
        // target matches any.
        return t.object == object && (!target || t.target == target);
    };
    std::vector<TweenHandle> completing;
    int killed = 0;
    for (uint32_t i = byObject_[object.index]; i != kNoSlot;) {
        TweenData& t = tweens_[i];
        // markDead unlinks the tween and clears its next, so this is read first.
        uint32_t next = t.objectNext;
        if (matches(t)) {
            ++killed;
            // Completing runs callbacks that may change this list, so those wait until the
            // walk is over.
            if (complete)
                completing.push_back({i, t.generation});
            else
                markDead(i);
        }
        i = next;
    }
    // One of these callbacks may end a later tween of the batch; its handle then no longer matches
    // and kill skips it.
    for (TweenHandle h : completing) kill(h, true);
    return killed;
}

// Tweens still in their delay count too, as a tween is listed from its creation until markDead.
bool TweenManager::isTweening(ObjectId object, ObjectId target) const {
    if (!object || object.index >= byObject_.size()) return false;
    for (uint32_t i = byObject_[object.index]; i != kNoSlot; i = tweens_[i].objectNext) {
        const TweenData& t = tweens_[i];
        if (t.object == object && (!target || t.target == target)) return true;
    }
    return false;
}

void TweenManager::killAll(bool complete) {
    if (!complete) {
        for (uint32_t i : activeTweens_)
            if (tweens_[i].sequence == kNoSlot) markDead(i);
        for (uint32_t i : activeSequences_) markSequenceDead(i);
        return;
    }
    // Handles are copied first because completing runs callbacks that can start or kill others;
    // what they start is not in the copy and lives on. Members are left out, as their sequence
    // completes them.
    std::vector<TweenHandle> tweens;
    std::vector<Sequence> sequences;
    for (uint32_t i : activeTweens_)
        if (tweens_[i].state == SlotState::Live && tweens_[i].sequence == kNoSlot)
            tweens.push_back({i, tweens_[i].generation});
    for (uint32_t i : activeSequences_)
        if (sequences_[i].state == SlotState::Live)
            sequences.push_back({i, sequences_[i].generation});
    for (TweenHandle h : tweens) kill(h, true);
    for (Sequence s : sequences) kill(s, true);
}

void TweenManager::compact() {
    // Tweens first: a tween that joined a sequence leaves this list before the sequence, when
    // it ends, recycles it.
    size_t kept = 0;
    for (uint32_t index : activeTweens_) {
        TweenData& t = tweens_[index];
        // A member is only dropped from this list; its slot is released together with its
        // sequence.
        if (t.sequence != kNoSlot || t.state == SlotState::Free) continue;
        if (t.state == SlotState::Dead) {
            release(index);
            continue;
        }
        activeTweens_[kept++] = index;
    }
    activeTweens_.resize(kept);
    kept = 0;
    for (uint32_t index : activeSequences_) {
        if (sequences_[index].state == SlotState::Dead) {
            releaseSequence(index);
            continue;
        }
        activeSequences_[kept++] = index;
    }
    activeSequences_.resize(kept);
}

}  // namespace eng
