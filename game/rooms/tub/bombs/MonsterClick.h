#pragma once
// A little monster in the bath. Tapped, or left alone for 6 to 9 s, it pops: it stops moving,
// its splash shows where it was, and 2.5 s later it is gone.
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/framework/touch/Touch.h"

namespace game {

class MonsterClick : public Touch {
  public:
    /// Seconds from the pop to the monster's end.
    static constexpr float kGoneAfter = 2.5f;

    /// Shown where the monster pops.
    eng::Ref<eng::GameObject> splashClone;
    /// Played on audioSource (optional) as the monster pops.
    eng::AudioClip popSound;
    /// The monster pops by itself when this runs out.
    eng::RoutineHandle selfDestroy;

    void start() override;
    void onPointerClick(eng::PointerEventData& e) override;
    void clicked();
    void DoDestroy();

  private:
    eng::Routine popLater();
};

}  // namespace game
