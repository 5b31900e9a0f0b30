#pragma once
// Runs every tween and sequence once per frame in the AfterUpdate phase, on scaled time (or
// unscaled for tweens that ask). Tweens live in a pool reserved up front and are reached through
// handles; a tween whose target is destroyed ends silently, and callbacks may start or kill
// tweens (all of them, even) while the manager is advancing. A tween's time counts from the
// frame it was made: one started during a frame (in update, or in a tween's callback) first
// moves on the next frame, just as a routine's wait does.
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
    /// Becomes the current manager, with room for a few hundred tweens until reserve() says more.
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
    /// Sequences running or waiting.
    size_t liveSequences() const { return liveSequences_; }
    /// The named paths of the path moves.
    TweenPaths& paths() { return paths_; }

    /// Advances everything in the AfterUpdate phase by the frame's scaled or unscaled seconds.
    void onPhase(FramePhase phase) override;
    /// Kills the tweens of a destroyed object (its components' included) at once.
    void onObjectDestroyed(GameObject& object) override;
    /// Kills the tweens of a destroyed component (fades of an image, value tweens it owns).
    void onComponentDestroyed(Object& component) override;

    // What the Tween functions and the handles are built on.

    /// A new tween of a target (null for a sequence call) that belongs to object.
    TweenHandle create(TweenKind kind, Object* target, ObjectId object, float seconds);
    /// The live tween of a handle, or null once it ended.
    TweenData* find(TweenHandle handle);
    /// Ends a tween; with complete, at its end value and with its onComplete.
    void kill(TweenHandle handle, bool complete);
    /// A new sequence; a non-empty owner ends it silently when destroyed.
    Sequence createSequence(ObjectId owner);
    /// The live sequence of a handle, or null once it ended or its owner went.
    SequenceData* find(Sequence sequence);
    /// Ends a sequence and its tweens; with complete, at the end and with its onComplete.
    void kill(Sequence sequence, bool complete);
    enum class Placement { Append, Join, Insert };
    /// Puts a new tween on a sequence's timeline (atSeconds for Insert); logs and ignores a
    /// tween that already plays or a sequence that already plays.
    void add(Sequence sequence, TweenHandle tween, Placement placement, float atSeconds);
    /// Puts a call at the current end of a sequence.
    void addCallback(Sequence sequence, std::function<void()> fn);
    /// Kills the tweens of a game object, or only those of one target on it; how many.
    int killTweensOf(ObjectId object, ObjectId target, bool complete);
    /// Does the object (or that one target on it) have a tween running or waiting?
    bool isTweening(ObjectId object, ObjectId target) const;
    /// Ends every tween and sequence; with complete, each at its end and with its onComplete.
    void killAll(bool complete);

  private:
    void advance();
    void updateTween(uint32_t index, float step);
    /// Puts a tween at time seconds since it began (delay included); true once at its end.
    bool seek(TweenData& t, Object* target, double time);
    void finish(uint32_t index);
    void markDead(uint32_t index);
    void release(uint32_t index);

    void updateSequence(uint32_t index, float step);
    /// Plays a sequence's tweens up to a point of the current pass, in the pass's direction.
    void render(uint32_t index, double position, bool forward);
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
