#pragma once
// The toy robot: a tap makes it beep and play one of its dances, chosen at random.
#include <string>
#include <vector>

#include "game/framework/clicks/Click_Animate.h"

namespace game {

class Robort : public Click_Animate {
  public:
    /// The names of its dances on its own animation.
    std::vector<std::string> robortAnimation;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
