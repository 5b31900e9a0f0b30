#pragma once
// A bomb that drops sweets into the tub, one after the other.
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/bombs/CandiesDropEffect.h"

namespace game {

class CandiesEffect : public BombEffect {
  public:
    eng::Ref<CandiesDropEffect> candyEffect;

    void giveEffect() override {
        BombEffect::giveEffect();
        if (candyEffect) candyEffect->startEffectOfCandy();
    }
};

}  // namespace game
