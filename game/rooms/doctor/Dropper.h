#pragma once
// The dropper of soothing drops for the cut: dropped on it, it squeezes out drops for four
// seconds while the unicorn winces.
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class Dropper : public MedicalInstrument {
  public:
    /// A little smaller while it drips.
    static constexpr float kDrippingScale = 0.8f;
    static constexpr float kShrinkSeconds = 0.3f;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void doOperation() override;
};

}  // namespace game
