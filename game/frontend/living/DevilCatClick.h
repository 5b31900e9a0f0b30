#pragma once
// The room's cat. A tap sets it eating from its bowl, the next tap sits it up again; its
// animations call playSound() where it meows.
#include <string>
#include <vector>

#include "game/framework/touch/Touch.h"

namespace game {

class DevilCatClick : public Touch {
  public:
    bool isCatEating = false;
    /// The cat's animations: [0] as it starts eating, [1] as it stops.
    std::vector<std::string> animationNames;

    void onPointerClick(eng::PointerEventData& e) override;
    /// Called by the cat's animations.
    void playSound();
};

}  // namespace game
