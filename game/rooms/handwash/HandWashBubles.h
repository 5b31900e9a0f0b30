#pragma once
// The bubbles on the unicorn's hands as they are washed: they fade away under the water. The
// hands' washing clip ends with offBaison, which turns the basin off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Image.h"

namespace game {

class HandWashBason;

class HandWashBubles : public eng::Component {
  public:
    /// Seconds the bubbles take to fade under the water.
    static constexpr float kFadeSeconds = 4.0f;

    std::vector<eng::Ref<eng::Image>> bubles;
    eng::Ref<HandWashBason> bason;

    /// The washing begins: the lessons are done, the bubbles fade.
    void startWashingHands();
    /// Bound to the end of the washing clip.
    void offBaison();
};

}  // namespace game
