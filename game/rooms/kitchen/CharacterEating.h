#pragma once
// The unicorn of the kitchen. A food held against its mouth is eaten when let go; while it eats
// it neither reacts to taps nor changes its face by itself, and its face gets dirty. The eating,
// drinking and feeder clips show what it eats in its hooves and call the hooks below at their
// key frames.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "game/character/Character.h"

namespace game {

class DirtOnFace;
class FoodItems;

class CharacterEating : public Character, public eng::ICollisionHandler2D {
  public:
    /// Seconds between the two mouths of the chewing.
    static constexpr float kChewSeconds = 0.5f;
    /// Seconds the dirt takes to appear.
    static constexpr float kDirtSeconds = 1.0f;

    /// A moving food item touches the mouth.
    bool isTriggered = false;
    /// Mirror the drink image (a glass from the right-hand pipe).
    bool itemScale = false;
    bool isEating = false;
    ImageRef feeder;
    ImageRef dirt;
    ImageRef juiceImage;
    ImageRef eatingFruitImage;
    bool isDirtOn = false;
    Sprites feederReplacement;
    /// Only its length is read: the range of the random mouths.
    Sprites aithMouth;
    eng::AudioClip angerSound;
    eng::Ref<eng::AudioSource> startEatSound;
    std::vector<eng::AudioClip> excitedSound;
    eng::Ref<eng::ParticleSystem> eatingParticles;
    eng::Ref<DirtOnFace> dirtOnFace;
    /// Plays the clip of what is in the unicorn's hooves for each "Unicorn State".
    eng::Ref<eng::Animation> props;

    void changeAnimToIdleState() override;
    void characterIsClicked() override;
    void changeRandomExpression() override;
    void update() override;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;

    /// Eats the item if it is held against the mouth; false (nothing happens) otherwise.
    bool sendFoodItemOnCharacter(FoodItems& foodItem);
    /// The unicorn eats and its face gets dirty.
    void doDirtOn();
    void replaceJuiceImage(const eng::Sprite& juiceSprite, bool isRightPipe);
    void replaceEatFruitImage(const eng::Sprite& fruitSprite);
    /// Chews while it eats: two mouths in turn.
    void changeMouthEating();

    // Hooks the clips call.
    void ChangeItemScale();
    void changeFeederFrame1();
    void changeFeederFrame2();
    void playAngerSound();
    void playExcitedSounds();
    void playEatingParticles();
    void playAithMouth();

    /// The props clip that goes with a "Unicorn State" id.
    static const char* propsClipOf(int animationId);

  private:
    eng::Routine chewing();
    void sense(eng::Collision2D& collision);
    int shownState_ = -1;
};

}  // namespace game
