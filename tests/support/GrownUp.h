#pragma once
// A grown-up at the gate: reads the question showing and taps the keys of its answer.
#include <string>

#include "game/kit/GrownUpsGate.h"
#include "support/Pointer.h"

namespace eng::test {

/// Answers the open gate rightly, a frame or two per key; false when no gate is open.
inline bool answerGrownUpsGate(Engine& engine) {
    game::GrownUpsGate* gate = game::GrownUpsGate::instance.get();
    if (!gate || !game::GrownUpsGate::isOpen()) return false;
    for (char digit : std::to_string(gate->answer())) tap(engine, *gate->key(digit - '0'));
    return true;
}

}  // namespace eng::test
