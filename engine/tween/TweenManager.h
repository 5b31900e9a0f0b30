#pragma once
// Runs every tween and sequence once per frame in the AfterUpdate phase, on scaled time (or
// unscaled for tweens that ask). Tweens live in a pool reserved up front and are reached through
// handles; a tween whose target is destroyed ends silently, and callbacks may start or kill
// tweens (all of them, even) while the manager is advancing.
//
// The application creates one after the engine:
//   engine.addSubsystem(std::make_unique<TweenManager>(engine));
// The game talks to it through the Tween functions (engine/tween/Tween.h).
#include <cstdint>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceData.h"
#include "engine/tween/SlotPool.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPaths.h"

namespace eng {

class Engine;

class TweenManager : public Subsystem {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    /// The running engine's tween manager, or null.
    static TweenManager* current();
    /// The same, logging once when the application created none.
    static TweenManager* require();

    /// Makes room for this many tweens and sequences at once (the game asks for 10000 and 5000
    /// at start), so that no tween allocates during play.
    void reserve(size_t tweens, size_t sequences);
    /// Tweens running or waiting (those inside sequences included), and sequences.
    size_t liveTweens() const { return liveTweens_; }
    size_t liveSequences() const { return liveSequences_; }
    TweenPaths& paths() { return paths_; }

    void onPhase(FramePhase phase) override;
    void onObjectDestroyed(GameObject& object) override;
    void onComponentDestroyed(Object& component) override;

    // What the Tween functions and the handles are built on.

    /// A new tween of a target (null for a sequence call) that belongs to object.
    TweenHandle create(TweenKind kind, Object* target, ObjectId object, float seconds);
    TweenData* find(TweenHandle handle);
    void kill(TweenHandle handle, bool complete);
    Sequence createSequence(ObjectId owner);
    SequenceData* find(Sequence sequence);
    void kill(Sequence sequence, bool complete);
    enum class Placement { Append, Join, Insert };
    void add(Sequence sequence, TweenHandle tween, Placement placement, float atSeconds);
    void addCallback(Sequence sequence, std::function<void()> fn);
    /// Kills the tweens of a game object, or only those of one target on it; how many.
    int killTweensOf(ObjectId object, ObjectId target, bool complete);
    bool isTweening(ObjectId object, ObjectId target) const;
    void killAll(bool complete);

  private:
    void advance();
    void updateTween(uint32_t index, float step);
    /// Puts a tween at time seconds since it began (delay included); true once at its end.
    bool seek(TweenData& t, Object* target, float time);
    void finish(uint32_t index);
    void markDead(uint32_t index);
    void release(uint32_t index);

    void updateSequence(uint32_t index, float step);
    /// Plays a sequence's tweens up to a point of the current pass, in the pass's direction.
    void render(uint32_t index, float position, bool forward);
    void beginPass(uint32_t index);
    void markSequenceDead(uint32_t index);
    void releaseSequence(uint32_t index);
    bool ownerGone(const SequenceData& s) const;

    void listUnder(uint32_t index);
    void unlist(uint32_t index);
    void compact();

    Engine& engine_;
    SlotPool<TweenData> tweens_{"tweens"};
    SlotPool<SequenceData> sequences_{"sequences"};
    // Top-level tweens and sequences in the order they were made; killed ones leave at the end of
    // the next advance, so killing never disturbs a walk over these lists.
    std::vector<uint32_t> activeTweens_, activeSequences_;
    // The first tween of each game object, by the object's handle index.
    std::vector<uint32_t> byObject_;
    size_t liveTweens_ = 0, liveSequences_ = 0;
    TweenPaths paths_;
};

}  // namespace eng
