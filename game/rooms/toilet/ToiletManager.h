#pragma once
// The toilet. The unicorn sits on the toilet behind an open door; a tap closes the door, the
// unicorn hums while the toilet meter fills, then the door opens, the unicorn stands beside the
// toilet, the stars are paid and the toilet flushes. Sprays and tissues are there to play with.
// On the first visit a hand points at the door.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class ToiletFillBar;

class ToiletManager : public GameManager, public HintSource {
  public:
    /// Where the first visit's hand points: the door.
    eng::Ref<eng::GameObject> gatePosition1;
    /// A second place for the hand; the room does not point there.
    eng::Ref<eng::GameObject> gatePosition2;
    /// The door, which closes at a tap.
    eng::Ref<ToiletFillBar> door;
    eng::Ref<eng::AudioSource> flushToilet;
    /// Bubbles that swirl up out of the bowl with the flush.
    eng::Ref<eng::ParticleSystem> flushBubbles;
    /// The standing legs, by character number.
    Sprites legsOfCharacter;

    void startFirstTimeTutorial() override;
    /// After the stars: the flush, and the bubble for the hand wash once every lesson has run.
    void showBuble() override;

    void setCharacterAnimToPoo();
    void setCharacterAnimToIdle();
    /// The standing legs, then the unicorn's standing pose.
    void playStandingAnimationOfCharacter();

    /// A stuck child is shown the door while it is open.
    eng::Transform* hintTarget(const std::string& step) override;
};

}  // namespace game
