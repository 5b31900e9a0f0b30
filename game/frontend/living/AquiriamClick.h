#pragma once
// The aquarium on its cabinet. A tap zooms it to the middle of the screen over the room, with
// the HUD hidden; there every tap plays one of its three little shows, and the close button
// shrinks it back to its place in the room.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/framework/touch/Touch.h"

namespace game {

class UiManager;

class AquiriamClick : public Touch {
  public:
    /// The aquarium's size in the room, as a share of its zoomed size.
    static constexpr float restingScale = 0.28f;
    /// Seconds of the zoom in and of the way back.
    static constexpr float zoomSeconds = 1.0f;

    /// Where the aquarium stands zoomed, and where it rests in the room.
    eng::Ref<eng::GameObject> newPos, oldPos;
    /// The zoom layer over the room (shown while zoomed), and the room the aquarium rests in.
    eng::Ref<eng::GameObject> newParent, oldParent;
    /// Shown once the aquarium has zoomed in; bound to offAquirium().
    eng::Ref<eng::GameObject> crossButton;
    bool isAquiriumOpen = false;
    /// The water's bubbling, looping quietly all the time.
    eng::Ref<eng::AudioSource> aquiriumSound;

    void start() override;
    void onPointerClick(eng::PointerEventData& e) override;

    /// The close button: back to the room at resting scale.
    void offAquirium();
    /// The end of each show: back to the fish's idle swim.
    void changeAquiriumStateToDefault();

  private:
    void acceptTaps(bool accept);
    /// Scales and moves to target over zoomSeconds; taps come back when the move ends.
    void travel(const eng::GameObject& target, float scale, bool showCross);
    UiManager* hud() const;
    eng::Animator* animator();
};

}  // namespace game
