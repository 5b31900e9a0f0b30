#pragma once
// The hint by the plates once the child has wiped a face: a finger by the first empty plate.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class random : public eng::Component {
  public:
    eng::Ref<eng::GameObject> plus1, plus2;
    eng::Ref<eng::GameObject> fi1, fi2;

    void start() override;
};

}  // namespace game
