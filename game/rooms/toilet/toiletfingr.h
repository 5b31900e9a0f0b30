#pragma once
// The finger over the door on later visits: it shows the child who has used the toilet before
// where to tap.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class toiletfingr : public eng::Component {
  public:
    eng::Ref<eng::GameObject> finger;

    void start() override;
};

}  // namespace game
