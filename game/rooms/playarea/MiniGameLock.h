#pragma once
// What a locked mini-game door answers with: the door shakes its head and a soft "not yet"
// sounds. It stands behind the door, which lets taps through while it is locked.
#include "engine/anim/Animation.h"
#include "game/framework/touch/Touch.h"

namespace game {

class MiniGameLock : public Touch {
  public:
    /// The door's shake.
    eng::Ref<eng::Animation> shake;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
