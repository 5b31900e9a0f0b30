#pragma once
// The roll of bandage for the sore knee: dropped on it, the child chooses a plaster.
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class Bandage : public MedicalInstrument {
  public:
    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
};

}  // namespace game
