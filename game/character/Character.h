#pragma once
// The unicorn of a room. It owns the images of the nine wardrobe slots worn over the body, the
// mouth, the nose, the eyelids and the tears, and drives the unicorn's animator through its one
// integer parameter "Unicorn State". It restores the selected character's stored look when a room
// starts, changes mouths and eyelids for the rooms and for its animation clips, reacts to a tap
// with a laugh or a happy jump and a sound, and, while it lives, reacts by itself every 4 to 8 s.
// The body colours are painted by the scene manager before the look is restored.
// Each room derives its own unicorn from this class and overrides a few of its steps.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace game {

class GameManager;

class Character : public eng::Component, public eng::IPointerClickHandler {
  public:
    using ImageRef = eng::Ref<eng::Image>;
    using Sprites = std::vector<eng::Sprite>;

    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Animator> characterAnimator;
    /// Thought bubble over the unicorn; its first child's image shows the suggested room.
    eng::Ref<eng::GameObject> buble;
    /// Optional: without it the unicorn is silent.
    eng::Ref<eng::AudioSource> audioSource;
    /// Happy sounds; as many random expressions as there are of them.
    std::vector<eng::AudioClip> audioClips;
    std::vector<eng::AudioClip> lauhgingClips;
    /// "Unicorn State" ids a happy, bath or eating animation is drawn from.
    std::vector<int> happyAnimation, bathAnimation, eatingAnimation;
    bool isCharacterSelecterScene = false;
    /// The character shown when isCharacterSelecterScene is set.
    int characterNumber = 0;
    /// The current random expression: a mouth and a happy sound.
    int currentExpressionNumber = 0;
    ImageRef dress, shirt, pent, glasses, assesories, hairs;
    ImageRef mouth;
    ImageRef nose;
    /// Eyelids: 0 left, 1 right.
    std::vector<ImageRef> eyeSheds;
    /// Mouth sprites by expression number.
    Sprites diffrentExp;
    /// Squeezed-shut eyelids, by character number.
    Sprites painEyes;
    /// Both wings, both eyes (eyes[0] drawn mirrored), both brows.
    std::vector<ImageRef> wings, eyes, eyeBrows;
    Sprites baseEyeSheds;
    Sprites noseSprites;
    eng::Sprite emptyEyeSheds;
    Sprites fullEyeSheds;
    std::vector<eng::Ref<eng::ParticleSystem>> weepingParticles;
    /// Set when the stored look has a dress; never cleared here.
    bool isDressSelected = false;

    // Overridable steps, in the order rooms know them.
    /// Restores the stored look of characterNumber, then the nose and the random reactions.
    virtual void updateCharacter(int characterNumber);
    virtual void setNormalMouth();
    virtual void changeAnimToIdleState();
    virtual void changeAnimToSadState();
    virtual void changeAnimToMedicalState();
    /// The reaction to a tap: a laugh (one time in three) or a happy sound and animation.
    virtual void characterIsClicked();
    virtual void changeRandomExpression();
    virtual void playStandingAnimationOfCharacter();

    /// Taps reach characterIsClicked(), except on the character-selection scene.
    void onPointerClick(eng::PointerEventData& e) final;

    // Wardrobe slots.
    void assignDressToCharacter(const eng::Sprite& dressSprite);
    void removeDress();
    void assignShirtToCharacter(const eng::Sprite& shirtSprite);
    void removeShirt();
    void assignPentToCharacter(const eng::Sprite& pentSprite);
    void removePant();
    void assignGlassesToCharacter(const eng::Sprite& glassesSprite);
    void removeGlasses();
    void assignAssesoriesToCharacter(const eng::Sprite& assesoriesSprite);
    void removeAssesories();
    void assignHairsToCharacter(const eng::Sprite& hairsSprite);
    void removeHairs();
    void assignWingsToCharacter(const eng::Sprite& wingsSprite);
    void removeWings();
    void assignEyeBrowsToCharacter(const eng::Sprite& eyeBrowsSprite);
    /// Puts back the character's own brows.
    void removeEyeBrows();
    void assignEyesToCharacter(const eng::Sprite& eyesSprite);
    /// Puts back the character's own eyes.
    void removeEyeBalls();
    /// The character's nose; then the random reactions start, except on the basket's unicorn.
    void setNose(int characterNumber);

    // Mouths (numbers index diffrentExp).
    void setMouthOfCharacter(int Expressionnumber);
    void setSurpriseMouth();
    void setDrinkBottle1Mouth();
    void setDrinkBottle2Mouth();
    void tongueOutMouth();
    void setFeelHungerMouth();
    void setOpenMouth();
    void setPooMouth();
    void changeWeepExpression();
    void changeSadExpression();

    // Eyelids of the current character.
    void setBaseEyeShed();
    void setEmptyEyeShed();
    void setFullEyeShed();
    void setBaseLeftEyeShed();
    void setLeftFullEyeShed();
    void setBaseRightEyeShed();
    void setRightFullEyeShed();
    void setPainEyes();

    // Animations: each writes one "Unicorn State" id.
    void playIdleAnimation();
    void playPooAnimation();
    void playHappyAnimation();
    void playEatingAnimation();
    void playBathAnimation();
    void playEating2Animation();
    void playSpecificAnimation(int animationNumber);
    void changeAnimToLeftEyeDroppState();
    void changeAnimToRightEyeDroppState();
    void playLaughingAnimation();
    void playWeepingAnimation();
    void playWeepingParticles();
    void offTears();

    // Sounds.
    void playHappySoundOfCharacter();
    void playLaughingSound();

    /// The character whose eyelids are shown: characterNumber on the selection scene, else the
    /// scene manager's selected one.
    int currentCharacterNumber() const;
    /// A random expression number: 0 up to the number of happy sounds (excluded).
    int randomExpression() const;

  protected:
    /// Writes a "Unicorn State" id into the animator.
    void setState(int animationId);

  private:
    eng::Routine randomReaction();
    void setEyeSheds(const eng::Sprite* left, const eng::Sprite* right);
    void playRandomStateOf(const std::vector<int>& ids, const char* what);
    static void show(const ImageRef& image, const eng::Sprite* sprite);
    /// Shows a wardrobe piece where the catalogue pins it.
    void wear(const ImageRef& image, const eng::Sprite& sprite);
    static void hide(const ImageRef& image);
};

}  // namespace game
