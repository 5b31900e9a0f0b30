#pragma once
// The slime bomb's splat: the first time it shows it wobbles, swells to 1.2 and fades away,
// leaving the water slimy.
#include "engine/core/Component.h"

namespace game {

class SlimeEffect : public eng::Component {
  public:
    static constexpr float kSwellScale = 1.2f;
    static constexpr float kSwellSeconds = 0.5f;
    static constexpr float kFadeSeconds = 1.0f;

    void start() override;
};

}  // namespace game
