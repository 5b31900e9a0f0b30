#pragma once
// The wet sheen on the unicorn after the shower. Each rub of a towel takes some of it away; the
// last one makes the unicorn happy and dry.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace game {

class TubCharacter;

class WaterSlpashes : public eng::Component, public eng::ICollisionHandler2D {
  public:
    /// Alpha one towel rub takes away, and how long the fade lasts.
    static constexpr float kDryPerRub = 0.3f;
    static constexpr float kDryFadeSeconds = 0.2f;

    eng::Ref<TubCharacter> tubCharacter;
    /// The sheen's target alpha.
    float fadeValue = 0.0f;
    /// The current drying pass has raised the meter.
    bool isValuesIncreased = false;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
};

}  // namespace game
