#pragma once
// The manager every room scene carries, and the base of each room's own manager. When the scene
// starts it kills the running tweens and runs startGame(): the unicorn's body colours and stored
// look, the HUD's meters and their drain, the first-time tutorial after 1 s, the dirt check once
// every tutorial has run, and the music. It holds the per-character body sprites and the
// wardrobe sprites the unicorn is dressed from, forwards wardrobe and animation requests to the
// scene's unicorn, shows dirt and bees on a neglected unicorn, and runs the thinking bubble that
// suggests a room whose need is low.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace game {

class Character;
class HoldersManager;
class TouchManager;
class UiManager;

class GameManager : public eng::Component {
  public:
    using ImageRef = eng::Ref<eng::Image>;
    using Sprites = std::vector<eng::Sprite>;

    eng::Ref<UiManager> uiManager;
    eng::Ref<TouchManager> touchManager;
    eng::Ref<HoldersManager> holdersManager;
    /// The unicorn of this scene; absent in scenes without one.
    eng::Ref<Character> selectedCharacter;
    /// Daily-gift decorations, one per entry of daysGift.
    std::vector<eng::Ref<eng::GameObject>> gifts;
    int selectedCharacterNumber = 0;
    /// Load name of the room the thinking bubble suggests now.
    std::string moveToNextScene;
    /// The thinking bubble's candidates: the needs' levels, then the rooms without a need.
    std::vector<float> valuesOfIcons;

    // Wardrobe sprites, indexed by the stored wardrobe index.
    Sprites dressSprites, shirtSprites, pantSprites, assesoriesSprites, wingsSprites, eyesSprites,
        eyeBrowsSprites, hairsSprites, glassesSprites;
    // Body sprites, indexed by character number.
    Sprites defaultEyesSprites, hornsSprites, legsSprites, armSprites, handSprites, faceSprites,
        bodySprites, eyesBGSprites;
    /// The drawing behind the body (back of the head, mane), by character number: the unicorn is
    /// drawn in two head layers, so it is painted like the face.
    Sprites faceBackSprites;

    // The unicorn's body parts.
    std::vector<ImageRef> legImages, eyesBGImages, armImages, handImages, faceImages;
    ImageRef bodyImage, hornImage;
    ImageRef faceBackImage;

    /// Day numbers whose daily gift this scene can show.
    std::vector<int> daysGift;
    /// Dirt spots on the unicorn; their alpha is the dirt level.
    std::vector<ImageRef> dirt;
    /// Flies buzzing around a dirty unicorn.
    eng::Ref<eng::ParticleSystem> beesPs;
    eng::Ref<eng::AudioSource> musicAudioSource;
    /// The bees routine goes on while this is true.
    bool isColorOfBeeFadeIn = false;
    /// Load name of the open scene, as the thinking bubble last read it.
    std::string nameOfSceneToLoad;

    /// Kills every running tween, then startGame().
    void start() override;

    // Overridable steps, in the order rooms know them.
    virtual void startFirstTimeTutorial();
    virtual void startGame();
    /// Starts one more thinking-bubble routine, once every tutorial has run.
    virtual void showBuble();
    virtual void changeCharacter(int choosedCharacter);
    virtual void assignDressToCharacter(const eng::Sprite& dress);
    virtual void assignPentToCharacter(const eng::Sprite& pent);
    virtual void assignShirtToCharacter(const eng::Sprite& shirt);
    virtual void playEatingAnimation();
    virtual void playIdleAnimation();
    virtual void removeDirtOnHandWash();
    /// Shows the bubble for the room of index bubleNumber in all_Scene_Names, with the
    /// unicorn's reaction; nothing for the room the player is in.
    virtual void setBubleThings(int bubleNumber);

    /// Paints the body, then restores the stored look on the unicorn.
    void updateCharacter();
    /// Paints legs, arms, hands, face, eye backgrounds and eyes, horn and body for the selected
    /// character, and clears the dirt at once.
    void updateBodyOfCharacter();

    void assignHairsToCharacter(const eng::Sprite& hairs);
    void assignAssesoriesToCharacter(const eng::Sprite& assesories);
    void assignGlassesToCharacter(const eng::Sprite& glasses);
    void assignWingsToCharacter(const eng::Sprite& wings);
    void assignEyeBrowsToCharacter(const eng::Sprite& eyeBrows);
    void assignEyesToCharacter(const eng::Sprite& eyes);
    void playHapyAnimation();

    /// Lowers every holder's flag.
    void DoOffTriggerIfOn();
    /// Offers a released item to the scene's holders; true when one took it.
    bool itemIsReleased(eng::GameObject& item);
    /// Back to the washroom hub.
    void MoveBackToScene();
    /// Shows the daily gifts earned so far; a newly earned one plays its animation once.
    void giveGifts();

    /// Fades the dirt and the bees away and stops the buzzing.
    void removeDirt();
    /// Puts the dirt at valueOfDirt (0..1 alpha) at once, fades it to 1 over the tub's drain
    /// time, and lets the bees come.
    void startValueOfDirtHigh(float valueOfDirt);

  private:
    eng::Routine dirtCheck();
    eng::Routine beesColorFadeINOut(float valueOfDirt);
    eng::Routine thinkingBubble();
    std::vector<float> bubbleCandidates() const;
    void fadeDirtOut();
};

}  // namespace game
