#pragma once
// A room's manager that knows what a stuck child should try next: the room's layout lists the
// steps of its hint in order ([[kinds.hint]] rows, each a `step` name), and the manager answers,
// step by step, where the hand should point now. The room's payment ends the hints.
#include <string>

#include "engine/core/Transform.h"

namespace game {

class HintSource {
  public:
    virtual ~HintSource() = default;
    /// Where the hand points for this step now, or null while the step is done or not yet due.
    virtual eng::Transform* hintTarget(const std::string& step) = 0;
};

}  // namespace game
