#pragma once
// A decoration that sways gently for ever: a plant's leaves, a hanging lamp, a mobile. Each
// picks its own swing when the room starts, so no two sway in step.
#include "engine/core/Component.h"

namespace game {

class Wavy : public eng::Component {
  public:
    /// Degrees: the swing is drawn between 0 and this, on top of the rest rotation.
    float rotationValue = 0.0f;
    /// Seconds of one swing out (and as many back).
    float timeValue = 1.0f;

    void start() override;
};

}  // namespace game
