#pragma once
// A toy of the room that a tap sets going with its tune and one of its dances, picked at
// random; the next tap stops it.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "game/framework/touch/Touch.h"

namespace game {

class DecorationPieces : public Touch {
  public:
    eng::Ref<eng::Animation> decorationAnim;
    std::vector<std::string> animationNames;
    bool isOn = false;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
