#pragma once
// The pills: dropped on the mouth they vanish while the unicorn swallows, then the box comes
// back from the mouth to the tray.
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class CapsolePile : public MedicalInstrument {
  public:
    /// Seconds the unicorn takes to swallow.
    static constexpr float kSwallowSeconds = 1.5f;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void doOperation() override;

  private:
    void swallowed();
};

}  // namespace game
