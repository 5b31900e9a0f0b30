#pragma once
// One sequence as the manager keeps it in its pool. Engine-internal: the game holds Sequences.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/SlotPool.h"
#include "engine/tween/TweenData.h"

namespace eng {

struct SequenceData {
    uint32_t generation = 1;
    SlotState state = SlotState::Free;
    uint32_t first = kNoSlot, last = kNoSlot;  // its tweens in timeline order of adding
    float duration = 0.0f;                     // seconds of one pass
    float lastStart = 0.0f;  // where the last appended tween starts (join starts there too)
    float delay = 0.0f;
    double clock = 0.0;
    int loops = 1;
    int64_t pass = 0;  // the pass being played
    LoopType loopType = LoopType::Restart;
    bool unscaled = false, started = false;
    uint64_t createdFrame = 0;
    ObjectId owner;  // when set, the sequence ends silently with it
    std::function<void()> onComplete, onUpdate;
};

}  // namespace eng
