#pragma once
// The soft towel: held, it opens into a rubbing cloth and the unicorn brightens; rubbed over the
// dust it wipes it away.
#include "engine/render/Sprite.h"
#include "game/rooms/doctor/MedicalInstrument.h"

namespace game {

class Towell : public MedicalInstrument {
  public:
    eng::Sprite holdSprite, releaseSprite;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void placeItemOnOriginalPosition() override;
};

}  // namespace game
