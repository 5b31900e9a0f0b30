#pragma once
// The sweets a bath bomb drops into the tub: a splash, and two seconds later the sweets land one by
// one. They stay until the next bomb hides them.
#include "game/rooms/tub/bombs/DropIntoTub.h"

namespace game {

class CandiesDropEffect : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> candiesInTub;
    eng::Ref<eng::ParticleSystem> ps;
    /// Plays landSound as each sweet lands; optional.
    eng::Ref<eng::AudioSource> dropSound;
    eng::AudioClip landSound;

    /// Hides the sweets shown before and drops them again.
    void startEffectOfCandy();
};

}  // namespace game
