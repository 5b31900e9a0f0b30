#pragma once
// A room spray. Held, it puffs its scent with a hiss every second and follows the finger; let
// go, it glides back to its place on the shelf. A spray bought with stars stays locked (and
// ignores every touch) until it is paid for.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class Spray : public Touch_Drag {
  public:
    /// Seconds between two hisses while the spray is held.
    static constexpr float kHissSeconds = 1.0f;
    /// Seconds the let-go spray takes back to its place.
    static constexpr float kReturnSeconds = 0.5f;

    /// Its analytics label.
    std::string sprayName;
    /// Its place on the shelf, and its parent there.
    eng::Ref<eng::GameObject> orignalPos;
    eng::Ref<eng::GameObject> parent;
    /// The scented mist, shown while held.
    eng::Ref<eng::GameObject> sprayParticle;
    bool isUnlocked = true;

    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    /// The hiss is the spray's pick-up sound: its routine has just played it.
    void AddRigidBodyToChildObjects() override;

    void placeItemOnOriginalPosition();
    eng::Routine playSpraySound();

  private:
    /// A quick second press must not leave the first press's hissing running beside its own.
    eng::RoutineHandle hissing_{};
};

}  // namespace game
