#pragma once
// A bomb that turns the water to slime and drops sweets into it.
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/bombs/CandiesDropEffect.h"

namespace game {

class SlimeAndCandy : public BombEffect {
  public:
    eng::Ref<CandiesDropEffect> candiesEffect;

    void giveEffect() override {
        BombEffect::giveEffect();
        if (candiesEffect) candiesEffect->startEffectOfCandy();
    }
};

}  // namespace game
