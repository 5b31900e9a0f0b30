#pragma once
// The blanket over the bed. Pressed while it is down, it rustles and slides up to the unicorn's
// chin; the morning slides it down again. Pulling it up never starts the night: the lamp does.
#include "game/framework/touch/Touch.h"

namespace game {

class SleepingRoomManager;

class SetBlanketOnCharacter : public Touch {
  public:
    /// Seconds the blanket takes to slide either way.
    static constexpr float kSlideSeconds = 2.0f;

    /// The blanket is up.
    bool isOn = false;
    eng::Ref<SleepingRoomManager> sleepingRoomManager;
    /// Its local heights up (over the unicorn) and down (on the foot of the bed).
    float upY = 0.0f;
    float downY = 0.0f;

    void onPointerDown(eng::PointerEventData& e) override;

    void putBlanketUp();
    void offBlanket();
};

}  // namespace game
