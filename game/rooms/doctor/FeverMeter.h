#pragma once
// The thermometer. Its red line shows a little when it is picked up and all of it at rest; in
// the unicorn's mouth it measures for four seconds, the mouth held still.
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class FeverMeter : public MedicalInstrument {
  public:
    /// The red line shown while it is held or starts measuring.
    static constexpr float kHeldReading = 0.3f;
    /// The tilt it rests at in the tray (degrees).
    static constexpr float kRestingDegrees = -38.73f;
    static constexpr float kTiltSeconds = 0.3f;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void placeItemOnOriginalPosition() override;
    void doOperation() override;

  private:
    void setReading(float amount);
};

}  // namespace game
