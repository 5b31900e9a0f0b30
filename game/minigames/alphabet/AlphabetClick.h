#pragma once
// A rising letter the child pops: at the first touch its bubble bursts with a pop, it says its
// name, throws out droplets and vanishes, and the game counts it. It pops once only.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

class MG_Alphabet_GameManager;

class AlphabetClick : public eng::Component, public eng::IPointerDownHandler {
  public:
    eng::Ref<eng::AudioSource> popSound;
    eng::Ref<eng::ParticleSystem> ps2;
    eng::Ref<MG_Alphabet_GameManager> gameManager;

    /// A moving letter pops as the finger lands on it: waiting for the release would miss the
    /// letters that rise out from under a small finger.
    void onPointerDown(eng::PointerEventData& e) override;
    /// Pops the letter, unless it has popped already.
    void pop();
    bool isPopped() const;
};

}  // namespace game
