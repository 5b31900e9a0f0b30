#pragma once
// An item that bobs on the bath water once the tub has taken it. It bobs around the point where
// it was let go; candies instead drift, adding the wave to where they were the frame before.
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class Floater : public Touch_Drag {
  public:
    /// Not read: floaters do not turn.
    float degreesPerSecond = 15.0f;
    /// Height of the bob in the parent's units.
    float amplitude = 0.5f;
    /// Half-waves per second.
    float frequency = 1.0f;
    /// The local point the item bobs around; set by the tub when it takes the item.
    eng::Vec3 posOffset{};
    eng::Vec3 tempPos{};
    bool isOnWater = false;
    bool isCandies = false;
    /// Played on the item's audio source when it lands on the water; none keeps it silent.
    eng::AudioClip landSound;

    void onPointerDown(eng::PointerEventData& e) override;
    /// Starts bobbing around posOffset, with the landing sound.
    void landOnWater();
    void update() override;
};

}  // namespace game
