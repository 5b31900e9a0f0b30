#pragma once
// A bomb that turns the bath into a starry sky: the tub's galaxy animation plays until the next
// bomb stops it.
#include "engine/anim/Animation.h"
#include "game/rooms/tub/bombs/BombEffect.h"

namespace game {

class GlaxyEffect : public BombEffect {
  public:
    eng::Ref<eng::Animation> tubanimation;

    void giveEffect() override {
        BombEffect::giveEffect();
        if (tubanimation) tubanimation->play();
    }
};

}  // namespace game
