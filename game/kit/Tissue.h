#pragma once
// The tissue box: it always holds a fresh paper once the last one was taken.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace game {

class Tissue : public eng::Component {
  public:
    /// Seconds a new paper takes to turn to its place.
    static constexpr float kTurnSeconds = 0.1f;

    /// Where a new paper is made; it hangs under it.
    eng::Ref<eng::GameObject> position;
    /// The template of a paper.
    eng::Ref<eng::GameObject> tissuePaper;
    eng::Ref<eng::Image> tissue;
    /// Degrees a new paper turns to.
    float tissueRotation = 0.0f;

    /// A new paper in the box.
    void generateTissue();
};

}  // namespace game
