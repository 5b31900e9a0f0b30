#pragma once
// The washroom's basin: a tap turns the water on (its sound, the running water, the basin
// filling over kFillSeconds) and off again (the basin drains over kDrainSeconds). A tap while it
// fills or drains turns it round from wherever the water stands.
#include "engine/render/Image.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class Bason : public Click_Animate {
  public:
    static constexpr float kFillSeconds = 5.0f;
    static constexpr float kDrainSeconds = 2.0f;

    /// The water in the basin.
    eng::Ref<eng::Image> basonFillLayer;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
