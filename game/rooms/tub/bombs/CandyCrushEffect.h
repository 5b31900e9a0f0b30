#pragma once
// A bomb whose big sweet wobbles, bursts and splashes its pieces over the water.
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/bombs/CandyEffect.h"

namespace game {

class CandyCrushEffect : public BombEffect {
  public:
    eng::Ref<CandyEffect> candiesEffect;

    void giveEffect() override {
        BombEffect::giveEffect();
        if (candiesEffect) candiesEffect->startGivingEffect();
    }
};

}  // namespace game
