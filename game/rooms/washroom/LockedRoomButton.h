#pragma once
// A room button of the washroom that is not open yet answers a tap all the same: it gives a
// little shake and a soft, questioning note, so the child looks for the lit one.
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"

namespace game {

class LockedRoomButton : public eng::Component, public eng::IPointerClickHandler {
  public:
    /// The name of the shake among the button's clips.
    static constexpr const char* kShakeClip = "locked";

    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animation> shake;
    eng::Ref<eng::AudioSource> sound;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
