#pragma once
// The button over one unicorn of the selection scene: a tap makes it the child's unicorn and
// goes on to the living room.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class CharacterSelectionManager;

class CharacterSelection : public eng::Component {
  public:
    eng::Ref<CharacterSelectionManager> characterSelectionManager;
    /// The lock over a unicorn that is not available yet; may be absent.
    eng::Ref<eng::GameObject> watchVideo;
    bool isUnlocked = false;
    int characterNumber = 0;

    /// Every unicorn is available: unlocks this one.
    void start() override;
    /// Stores this unicorn as the chosen one, cheers, and loads the living room; once per scene.
    void clickOnSelectCharacter();
    void CharacterSelected_ChangeScene();
    void watchVideoGiveReward();
};

}  // namespace game
