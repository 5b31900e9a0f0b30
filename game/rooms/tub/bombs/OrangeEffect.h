#pragma once
// A bomb that drops oranges into the tub, one after the other.
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/bombs/OrangesDropEffect.h"

namespace game {

class OrangeEffect : public BombEffect {
  public:
    eng::Ref<OrangesDropEffect> orangesEffect;

    void giveEffect() override {
        BombEffect::giveEffect();
        if (orangesEffect) orangesEffect->startEffectOfOranges();
    }
};

}  // namespace game
