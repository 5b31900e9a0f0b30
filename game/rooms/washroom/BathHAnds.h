#pragma once
// The unicorn's two pairs of hands in the washroom (left and right, in front and behind), kept
// together for the scene's bindings; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class BathHAnds : public eng::Component {
  public:
    eng::Ref<eng::GameObject> h0, h1, h2, h3;
};

}  // namespace game
