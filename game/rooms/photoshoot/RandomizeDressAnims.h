#pragma once
// The photo studio's decorations come alive by themselves: every 3 to 5 whole seconds one of
// them, at random, plays its animation.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

class RandomizeDressAnims : public eng::Component {
  public:
    static constexpr int kMinSeconds = 3, kMaxSeconds = 5;

    std::vector<eng::Ref<eng::Animation>> adAnimations;

    void start() override;

  private:
    eng::Routine playAtRandom();
};

}  // namespace game
