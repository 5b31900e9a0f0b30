#pragma once
// The monster bomb's spawner: every 3 to 5 s three or four little monsters pop out of the water
// at random places and bounce about. Hiding the spawner (the next bomb does) ends the spawning
// and takes its monsters with it.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

class SpawnMonsters : public eng::Component {
  public:
    /// Monster templates, each with a MonsterClick, a body and a box collider.
    std::vector<eng::Ref<eng::GameObject>> monsters;
    /// Where monsters appear.
    std::vector<eng::Ref<eng::GameObject>> positions;
    /// Plays spawnClip once for each batch that comes out; optional.
    eng::Ref<eng::AudioSource> spawnSound;
    eng::AudioClip spawnClip;

    /// Starts spawning, after sending away the monsters an earlier spawn left behind.
    void startMonsterEffect();
    /// Three or four monsters at random places.
    void makeClone();

  private:
    eng::Routine spawn();
};

}  // namespace game
