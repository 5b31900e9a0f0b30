#pragma once
// Colours a need icon's ring by how full it is: green when high, yellow in the middle, red when
// low, so a child sees at a glance which need wants care.
#include "engine/core/Component.h"

namespace game {

class NeedRingTint : public eng::Component {
  public:
    void lateUpdate() override;
};

}  // namespace game
