#pragma once
// The hand wash's basin. A tap turns the water on (unless it runs already): the meter starts to
// rise, the hands go under the tap and are washed clean. When the washing is over the basin
// turns off, the hands come back, and the room pays its stars and fills the meter.
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class HandWashBubles;
class HandWashManager;

class HandWashBason : public Click_Animate {
  public:
    /// The meter rises by kRaise every kRaiseSeconds while the water runs.
    static constexpr float kRaise = 0.1f;
    static constexpr float kRaiseSeconds = 0.15f;
    /// The hands' way to the tap and back.
    static constexpr float kHandsMoveSeconds = 0.3f;
    static constexpr float kDrainSeconds = 2.0f;
    /// The name of the hands' washing clip.
    static constexpr const char* kWashingClip = "washing";

    /// The water in the basin.
    eng::Ref<eng::Image> basonFillLayer;
    /// The hands, with their washing clip.
    eng::Ref<eng::GameObject> hand;
    /// A finger at the basin, hidden at every tap.
    eng::Ref<eng::GameObject> fin;
    /// Where the hands are washed, under the tap.
    eng::Ref<eng::GameObject> handsPos;
    eng::Ref<HandWashBubles> handWash;
    /// The room's manager, which clears the soap from the hands.
    eng::Ref<HandWashManager> manager;
    /// Played when the hands come back clean, with the unicorn's happy words.
    eng::Ref<eng::AudioSource> cleanSound;
    eng::AudioClip cleanVoice;
    /// How long the basin takes to fill while the water runs.
    float fillSeconds = 1.5f;

    void onPointerClick(eng::PointerEventData& e) override;
    void doOnBaison();
    void doOffBaison();

  private:
    eng::Routine increaceValueOfHandWash();
};

}  // namespace game
