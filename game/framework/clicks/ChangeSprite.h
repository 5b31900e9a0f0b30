#pragma once
// A picture that shows the next of its sprites on every tap, round and round.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/framework/touch/Touch.h"

namespace game {

class ChangeSprite : public Touch {
  public:
    std::vector<eng::Sprite> sprites;
    /// The index the next tap shows.
    int counter = 0;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
