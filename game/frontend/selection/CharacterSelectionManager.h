#pragma once
// The manager of the scene where the child picks a unicorn. Every unicorn stands in a row in a
// horizontal scroll view, painted in its own colours and without clothes. On the first visit the
// row is locked, only the unicorns around the default one are shown and, after 3 s, the HUD's hand
// points at the default unicorn's face; on later visits the row slides in and scrolls freely.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/GameManager.h"

namespace game {

class Character;

class CharacterSelectionManager : public GameManager {
  public:
    /// Seconds from the scene's start to the first visit's pointing hand.
    static constexpr float kTutorialDelay = 3.0f;
    /// Where the first visit holds the scroll view (its local x, canvas units).
    static constexpr float kFirstVisitScrollX = -140.0f;

    // The body images of every unicorn, indexed by character number.
    std::vector<ImageRef> leftArm, rightArm, leftHand, rightHand, leftFoot, rightFoot, body,
        faceBack, faceFront, horn;
    /// Eye backgrounds; the first child of each holds the eye.
    std::vector<ImageRef> leftBGEye, rightBGEye;
    /// The unicorns, indexed by character number.
    std::vector<eng::Ref<Character>> characters;
    eng::Ref<eng::AudioSource> soundSourceOfChar;
    /// One of them is heard when a unicorn is chosen.
    std::vector<eng::AudioClip> randomSounds;
    /// Set by the first tap on a unicorn; later taps are ignored.
    bool isCharacterSelected = false;
    /// Hidden while the first visit's tutorial runs.
    std::vector<eng::Ref<eng::GameObject>> hideCharacters;
    /// The row of unicorns; its object carries the later visits' intro animation.
    eng::Ref<eng::ScrollRect> scrollToAnimation;

    /// The stored key that stays 0 until the first unicorn is chosen.
    static std::string tutorialFlagKey();
    /// True while the first visit's tutorial has not been completed.
    static bool isFirstVisit();

    /// Paints every unicorn and sets the scene up for a first or a later visit; the room start of
    /// the base (its tutorial and dirt check) does not belong here.
    void startGame() override;
    /// Paints unicorn i with character i's body and takes its clothes off.
    void updateCharacter();
    /// Points the hand at the default unicorn's face, unless a unicorn was chosen meanwhile.
    void PLayTutorialOfSelectCharacter();
};

}  // namespace game
