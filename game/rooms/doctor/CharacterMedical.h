#pragma once
// The unicorn at the doctor's: sad and in tears, without its accessories, glasses or hair. Taps
// do nothing while it is being treated; once the room has paid its stars a tap gets a sound and
// either tears or the brave medical pose.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/character/Character.h"

namespace game {

class CharacterMedical : public Character {
  public:
    /// The tears shown while the unicorn is sad.
    std::vector<eng::Ref<eng::GameObject>> tearObject;
    /// A tool that holds the mouth (the thermometer) is in use: the mouth stays as it is.
    bool isToolApplied = false;

    void updateCharacter(int characterNumber) override;
    void setNormalMouth() override;
    void changeAnimToIdleState() override;
    void changeAnimToSadState() override;
    void changeAnimToMedicalState() override;
    void characterIsClicked() override;
    void changeRandomExpression() override;

    void doOnTears();
    void doOffTears();
    /// Squeezes the eyes a little, as before eye drops.
    void reduceEyeScale();
    void playMedicalDoseAnimation();
    /// The reaction to a tap once the stars are paid: a sound, then tears or the medical pose.
    void characterIsClickedNew();
};

}  // namespace game
