#pragma once
// The washroom, the door to the tub, the toilet and the hand wash. A second after the room opens
// it lights one of its three room buttons, sparkles around it and points the hand at it: while
// the three first lessons are not done it leads through them in the order tub, toilet, hand
// wash (only the lit button can be pressed); afterwards it lights the room whose need is lowest
// and lets every button be pressed.
#include <array>

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class BathManager : public GameManager, public HintSource {
  public:
    /// Indices of the room buttons, in the order of `buttons`.
    enum Room { TubButton = 0, HandWashButton = 1, ToiletButton = 2 };
    /// Seconds after the tutorial choice before the thinking bubble may come.
    static constexpr float kBubbleDelay = 10.0f;

    /// The room buttons: 0 tub, 1 hand wash, 2 toilet; each is enabled here before it can be
    /// pressed.
    std::array<eng::Ref<eng::Button>, 3> buttons;
    /// The highlight of each room button, in the same order.
    std::array<eng::Ref<eng::Animation>, 3> objectAnimations;
    /// Where the room row stands: 1 shows its far end, with the hand-wash and toilet buttons.
    eng::Ref<eng::Scrollbar> scrollValue;
    /// The room row; it stops scrolling while the hand points.
    eng::Ref<eng::GameObject> scrolr;
    /// Sparkles around the lit button.
    eng::Ref<eng::ParticleSystem> p1;

    void startFirstTimeTutorial() override;
    /// Bound by the scene to the unicorn's little wiggle on the way to the toilet.
    void setCharacterAnimToPoo();
    void setCharacterAnimToIdle();
    /// The scenes' tutorial binding: the hub sets no tutorial of its own.
    void setTutorial(int) {}
    /// A stuck child is shown the lit room button.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    /// The button the child is led to now (see the class comment).
    Room chooseButton();
    void lightButton(Room target);
    void scrollToFarEnd();
    /// The button lit in this visit, once one is.
    eng::Ref<eng::Button> lit_;
};

}  // namespace game
