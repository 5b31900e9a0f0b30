#pragma once
// The wardrobe. The unicorn sits on its cushion beside nine bars of pieces (dresses, shirts,
// pants, hair, brows, eyes, glasses, wings, accessories), one shown at a time by its category
// icon. Every piece put on is stored for the selected unicorn, so every room shows the same look.
// From the seventh piece of a visit the camera button leads to the photo shoot and reports the
// chosen pieces. On the first play the hand shows the first dress; the first piece put on ends
// the first-play lessons.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class CharacterSkinAssetManager;
class DressUp;

class DressUpManager : public GameManager, public HintSource {
  public:
    /// Applications from which the camera button shows.
    static constexpr int kCameraFromApplication = 7;
    static constexpr float kBubbleAfterSeconds = 10.0f;
    static constexpr float kHandBackSeconds = 0.7f;
    /// The clip a piece button plays when it may not go on.
    static constexpr const char* kRefusalClip = "wardrobe_no";

    std::vector<eng::Ref<CharacterSkinAssetManager>> characterSkinAssetManager;
    /// The category bars; one is shown at a time.
    std::vector<eng::Ref<eng::GameObject>> bars;
    /// The glow of each category icon; one is shown.
    std::vector<eng::Ref<eng::GameObject>> glowButtons;
    /// The category icons, where the first-play hand points after the first piece.
    std::vector<eng::Ref<eng::GameObject>> selectionIcons;
    eng::Ref<eng::GameObject> backButton;
    eng::Ref<eng::GameObject> nextCamButton;
    eng::Ref<eng::Image> cusions;
    /// The cushion by character number.
    Sprites cusionSprites;
    eng::Ref<eng::AudioSource> assetSelectAudioSource;
    std::vector<eng::AudioClip> assetSelectAudioClips;
    /// The unicorn's happy voices from the seventh piece on.
    std::vector<eng::Ref<eng::AudioSource>> characterApplyAssetSounds;
    /// The soft "no" of pants that may not go on.
    eng::Ref<eng::AudioSource> refuseAudioSource;
    bool canPantApplies = true;
    int dressSelectCounter = 0;

    void startGame() override;
    /// The first play: the hand points at the first piece of the shown bar.
    void startFirstTimeTutorial() override;

    /// A category icon: its bar slides in, the others hide.
    void clickOnSelectionIcons(int selectionNumber);
    void enableGlowOfButtons(int glowNumber);
    /// One of the selection sounds, at random.
    void playAssetSelectionAudio();
    /// The camera button: reports the chosen pieces and goes to the photo shoot.
    void clickOnNextCameraButton();
    /// Counts a piece put on, with its sound; the seventh shows the camera button.
    void playAssetSound();
    bool canApplyPant() const { return canPantApplies; }
    /// A piece that may not go on now wobbles with the soft "no".
    void refuseAsset(DressUp& asset);
    /// The first-play hand comes back, on the next category icon.
    void offkr();

    /// A stuck child is shown the camera once it is out, else the next category's icon.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    void sendEvents();
    bool lessonRuns_ = false;
};

}  // namespace game
