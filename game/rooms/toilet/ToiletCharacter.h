#pragma once
// The unicorn on the toilet. Its clips call the hooks below; once it has stood up it keeps its
// standing pose until the room is left, so taps no longer change it.
#include "game/character/Character.h"

namespace game {

class ToiletCharacter : public Character {
  public:
    bool isCharacterStand = false;
    /// The humming while it sits behind the closed door.
    eng::Ref<eng::AudioSource> pooSound;

    void characterIsClicked() override;
    void playStandingAnimationOfCharacter() override;
    /// A clip or a laugh that ends goes back to the standing pose once the unicorn stands.
    void changeAnimToIdleState() override;

    // Hooks of the unicorn's clips.
    void changeAnimationToIdle();
    void changeAnimationToPoo();
    void doPlayPooSounds();
    void doStopPooSounds();
};

}  // namespace game
