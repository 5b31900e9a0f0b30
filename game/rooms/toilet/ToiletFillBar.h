#pragma once
// The toilet's door. A tap closes it (once a visit, and never with a full toilet meter); behind
// it the unicorn hums while the meter fills in small steps, then the door opens, the unicorn
// stands up beside the toilet and the stars are paid.
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/framework/touch/Touch.h"

namespace game {

class ToiletCharacter;
class ToiletManager;

class ToiletFillBar : public Touch {
  public:
    /// Seconds the closing door takes before the unicorn starts, and the unicorn before the
    /// meter rises; seconds between the door opening and the unicorn standing.
    static constexpr float kStepSeconds = 1.0f;
    /// The meter rises by kRise every kRiseSeconds until it is full.
    static constexpr float kRise = 0.05f;
    static constexpr float kRiseSeconds = 0.35f;
    /// Seconds the unicorn takes to step to its standing place.
    static constexpr float kStandSeconds = 0.3f;

    eng::Ref<ToiletManager> toiletManager;
    /// Where the unicorn stands afterwards.
    eng::Ref<eng::GameObject> chStandingPos;
    bool isDoorClose = false;
    /// Played while the unicorn sits behind the closed door.
    std::vector<eng::Ref<eng::ParticleSystem>> ps;
    /// 0 opening, 1 closing.
    std::array<eng::AudioClip, 2> openClose;
    /// "Gate State" drives the door's clips.
    eng::Ref<eng::Animator> animator;

    void onPointerClick(eng::PointerEventData& e) override;

    void doorIsClosed();
    /// Opens the door at once, ending the unicorn's visit early.
    void doorIsOpened();
    void closeAll();
    eng::Routine startFillerDown();

  private:
    ToiletCharacter* unicorn() const;
    /// The door's own sound: 0 opening, 1 closing.
    void playDoorSound(int which);
    void setGate(int state);
    void playParticles(bool play);
    eng::RoutineHandle fill_{};
};

}  // namespace game
