#pragma once
// One tween as the manager keeps it in its pool. Engine-internal: the game holds TweenHandles.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathOptions.h"
#include "engine/tween/SlotPool.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

enum class TweenKind : uint8_t {
    Move,
    MoveX,
    MoveY,  // world position
    LocalMove,
    LocalMoveX,
    LocalMoveY,  // local position
    Scale,       // local scale
    RotateZ,
    LocalRotateZ,  // degrees
    Fade,
    Color,
    FillAmount,  // graphics
    Jump,
    PunchScale,
    PunchPosition,
    Value,
    Path,
    Callback,  // a call placed on a sequence's timeline
};

inline constexpr uint32_t kNoSlot = UINT32_MAX;

struct TweenData {
    uint32_t generation = 1;
    SlotState state = SlotState::Free;
    TweenKind kind = TweenKind::Move;

    // What is animated: a game object (transform tweens), a graphic, or a value tween's owner.
    ObjectId target;
    // The game object of the target; its tweens are listed through it (prev/next).
    ObjectId object;
    uint32_t objectPrev = kNoSlot, objectNext = kNoSlot;
    bool listed = false;

    float duration = 0.0f, delay = 0.0f;
    double clock = 0.0;  // seconds since creation, delay included (long drains stay exact)
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false, relative = false, started = false;
    uint64_t createdFrame = 0;

    // Inside a sequence: its place on the timeline and its neighbours there.
    uint32_t sequence = kNoSlot, sequencePrev = kNoSlot, sequenceNext = kNoSlot;
    float sequenceStart = 0.0f;
    bool passDone = false;  // reached its end in the sequence's current pass

    std::array<float, 4> from{}, to{};
    float jumpPower = 0.0f;
    int jumps = 1;
    int swings = 2;  // punches: half swings over the whole tween
    float elasticity = 1.0f;
    std::shared_ptr<const CatmullRomPath> path;
    PathOptions pathOptions;
    CatmullRomPath::LeadIn lead;
    Vec3 pathOffset;

    std::function<void()> onComplete, onUpdate;
    std::function<void(float)> onValue;

    /// Seconds from creation to the end; an endless tween counts one pass.
    double fullDuration() const { return delay + double(duration) * (loops > 0 ? loops : 1); }
    /// Reads the start values from the live target (null only for a callback).
    void capture(Object* target);
    /// Writes the value at eased progress (0: start, 1: end); backward is set on the backward
    /// passes of a ping-pong.
    void apply(Object* target, float eased, bool backward);
};

}  // namespace eng
