#pragma once
// The stethoscope. It is held by its chest piece, a little to the side of the finger so the
// child sees where it listens, and only over the unicorn's chest; dropped on the heart it
// listens while the heart monitor beside the unicorn shows the beat.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class StethoScop : public MedicalInstrument {
  public:
    /// Where the chest piece is held from the finger (pixels of a 1080-pixel-high screen).
    static constexpr float kFingerOffsetXPx = 100.0f, kFingerOffsetYPx = -100.0f;
    /// How far it moves on pick-up, in its parent's units.
    static constexpr float kPickShift = 100.0f;
    /// The band of world heights it can be dragged in: the unicorn's chest and belly.
    static constexpr float kMinY = -4.0f, kMaxY = -0.5f;
    /// Seconds it listens once the monitor has popped up.
    static constexpr float kListenSeconds = 4.0f;

    eng::Sprite holdSprite, releaseSprite;
    eng::Ref<eng::ParticleSystem> healPs;
    /// The heart monitor shown while listening.
    eng::Ref<eng::GameObject> ecgMachine;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void doOperation() override;

  private:
    void listened();
};

}  // namespace game
