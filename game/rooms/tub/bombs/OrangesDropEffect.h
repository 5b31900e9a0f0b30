#pragma once
// The oranges a bath bomb drops into the tub: a splash, and two seconds later the oranges land one
// by one. They stay until the next bomb hides them.
#include "game/rooms/tub/bombs/DropIntoTub.h"

namespace game {

class OrangesDropEffect : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> orangesInTub;
    eng::Ref<eng::ParticleSystem> ps;
    /// Plays landSound as each orange lands; optional.
    eng::Ref<eng::AudioSource> dropSound;
    eng::AudioClip landSound;

    /// Hides the oranges shown before and drops them again.
    void startEffectOfOranges();
};

}  // namespace game
