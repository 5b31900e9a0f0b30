#pragma once
// A bomb that makes little monsters pop out of the water until the next bomb.
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/bombs/SpawnMonsters.h"

namespace game {

class MonsterEffect : public BombEffect {
  public:
    eng::Ref<SpawnMonsters> spawnMonsters;

    void giveEffect() override {
        BombEffect::giveEffect();
        if (spawnMonsters) spawnMonsters->startMonsterEffect();
    }
};

}  // namespace game
