#pragma once
// One sheep of the dream strip. It hops across to its end in ten seconds and is gone; a tap
// pops it in a puff with a note, and the note it carried floats on to the end alone.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "game/framework/touch/Touch.h"

namespace game {

class LambProduction;

class LambClick : public Touch {
  public:
    /// Seconds a sheep takes to cross the strip.
    static constexpr float kWalkSeconds = 10.0f;

    eng::Ref<LambProduction> lambProduction;
    /// The sheep's body.
    eng::Ref<eng::GameObject> lamb;
    eng::Ref<eng::Image> musicSign;
    /// Where it walks to.
    eng::Ref<eng::GameObject> dest;
    /// One of them plays, at random, when it pops.
    std::vector<eng::AudioClip> pianoSounds;
    eng::Ref<eng::ParticleSystem> ps;
    bool isPoped = false;

    void start() override;
    void onPointerClick(eng::PointerEventData& e) override;

  private:
    eng::Routine setToDestroy();
};

}  // namespace game
