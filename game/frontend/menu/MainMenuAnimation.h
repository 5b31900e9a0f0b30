#pragma once
// The title's entrance: the cloud with the game's name floats down to its place, pops a little
// bigger and settles, then starts its own gentle animation.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MainMenuAnimation : public eng::Component {
  public:
    /// Where the cloud comes to rest.
    eng::Ref<eng::GameObject> cloudStopPos;
    /// Carries an Animation whose default clip plays once the cloud has settled.
    eng::Ref<eng::GameObject> cloudOfTitle;

    /// 0.5 s to the stop position, 0.3 s to scale 1.1, 0.3 s back to 1, then its animation.
    void cloudComeInScreen();
};

}  // namespace game
