#pragma once
// A bomb that drops sweets into the tub, one after the other.
#include "game/rooms/bath/BombEffect.h"
#include "game/rooms/bath/CandiesDropEffect.h"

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
