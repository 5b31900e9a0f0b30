#pragma once
// The HUD every room carries: the seven need meters that drain while the room is open and rise
// with its activities, the star counter, and the references that payments, scene changes, dialogs
// and the tutorial pointer use. When the HUD goes away (the room is left) or the game quits, the
// meters' levels are written back to the economy store.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/GameConstants.h"

namespace game {

class GameManager;
class RewardedAdAdapter;

class UiManager : public eng::Component {
  public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    eng::Ref<GameManager> gameManager;
    ObjectRef loadingScreen;
    ObjectRef photoShootScene;
    ObjectRef exitApp;
    ObjectRef stars;
    ObjectRef moreStarsWatchVideo;
    ObjectRef hand;
    ObjectRef tutorialBG;
    ObjectRef mainUI;
    ObjectRef starsToAdAnimation;
    ObjectRef mainParent;
    ObjectRef doneButton;
    std::vector<ObjectRef> starPos;
    ObjectRef watchVideoDialogue;
    ObjectRef starTrailTutorial;
    ObjectRef bannerBlack;
    ObjectRef mainMenuButton;
    ObjectRef shopDialogue;
    ObjectRef plusIconForShop;
    ObjectRef focusInPhotoshoot;
    eng::Ref<eng::Scrollbar> scrollValue;
    eng::Ref<eng::Image> loadingImage;
    std::vector<eng::Sprite> allBubleIcons;
    eng::Ref<eng::Image> dressUpIcon;
    eng::Ref<eng::Image> tubIcon, toiletIcon, kitchenIcon, sleepingIcon, medicalIcon, playAreaIcon,
        handWashIcon;
    eng::Ref<eng::Image> starsIcon;
    eng::Ref<eng::Button> watchVideoButton;
    std::vector<eng::Ref<eng::Text>> starsText;
    bool isExitDialogueShown = false;
    bool isMiniGame = false;
    bool isTutorialOn = false;
    bool shoudActiveMainUIAfterWatchAd = false;
    bool isValuesSet = false;
    bool shouldMainUIShowAfterWV = false;
    eng::Ref<eng::AudioSource> soundAudioSource;
    eng::Ref<eng::AudioSource> beesAudioSource;
    std::vector<eng::Ref<eng::AudioSource>> otherAudioSources;
    std::vector<eng::AudioClip> buttonSound;
    eng::AudioClip dialogSound;
    std::vector<eng::AudioClip> sparckleSound;
    eng::AudioClip starsSound;
    eng::AudioClip starsCountSound;
    bool isSceneLoadingStart = false;
    bool isStarsGiven = false;
    /// Activity payments (not video rewards) this HUD has made in its visit: at most one.
    int activityPayments = 0;
    int starsCounter = 0;

    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    /// Volumes from the store, the meters from the store, their drain and the button locks.
    void updateUI();
    void assignValueToIcons();
    /// Every star text shows the stored balance.
    void updateStars();
    /// Each need's icon drains from where it is to 0 over that need's timer.
    void startValuesOperating();
    /// Adds value to a need (only while it is below 1) and moves its icon to the stored level:
    /// at once for the tub and hand wash, over 1 s for the others. The drain is left running.
    void increaseTheValueOfOperatedButton(float value, OperationType operationType);

    // Each writes its icon's current level to the store and stops that icon's drain.
    void saveBathValues();
    void saveToiletValues();
    void saveKitchenValues();
    void saveSleepValues();
    void saveMedicalValues();
    void savePlayAreaValues();
    void saveHandWashValues();

    /// Unlocks every room button and the wardrobe, unless the first-play tutorials still run.
    void makeAllButtonInterectable();
    /// Locks home, wardrobe and every room button but the tub's; hides the shop's plus sign.
    void disableAllIcons();
    /// Stops the attention animation of every room button but hand wash.
    void disableAllIconAnims();

    void playBeesAudio();
    void stopBeesAudio();
    void buttonClickSound();
    void playSparckleSound();
    void popUpAppearSound();

    /// The icon that shows a need.
    eng::Image* iconOf(OperationType need) const;

    // Star rewards.
    /// Pays stars at once and flies five stars into the counter; once per visit.
    void operationCompletedGiveStars(int numberOfStarToAdded, bool isWatchVideoReward);
    void clickOnStars(eng::GameObject& star, bool isWatchVideoReward);
    /// Counts the star texts towards the stored balance in steps of 5.
    void playStarsCounter();
    void playStarCountSound();
    void giveStarsFromCameraScene();
    void tutorialOfCollectStars();
    /// Behind the grown-ups' gate, the more-stars offer (the star counter's plus, a shop short of
    /// stars); nothing while videos are switched off.
    void showMoreStarsWatchVideo();
    /// The more-stars dialog's video button: asks for the video, or closes when none can play.
    void watchMoreStarsVideo(RewardedAdAdapter& rewardedAdAdapter);
    /// Behind the grown-ups' gate, opens the watch-video dialog (offerVideo); nothing while
    /// videos are switched off.
    void openWatchAdDialogue(RewardedAdAdapter& rewardedAdAdapter);
    /// The watch-video dialog itself; its button asks the adapter for a video.
    void offerVideo(RewardedAdAdapter& rewardedAdAdapter);
    void closeWatchVideoDialogue();
    void makeMakeUIShownAfterWatchVideo();
    void dontmakeMakeUIShownAfterWatchVideo();
    void closeAddCoinsWatchVideoDialogue(int numberOfStarsToAdd);

    // Scene changes and dialogs.
    /// The one way the HUD changes scene: loading screen, events, background load, activation.
    void clickOnNextButton(const std::string& nameOfScene);
    /// Goes to the room the thinking bubble suggests.
    void clickOnBuble();
    void homeButtonClicked();
    void sendEventsOfGameExit();
    void sendEventsOfGameEnter(const std::string& enterFromSceneName);
    void showDialogue(eng::GameObject* dialogue);
    void closeDialogue(eng::GameObject* dialogue);
    void showMainUI();
    void hideMainUI();
    void clickOnContineuButton();
    void closeApp();
    void update() override;

    // The first-play pointer.
    void ActiveHandPointing(eng::Transform& Objpos, bool setParent);
    void DoOnturotial(eng::Transform& fromPos, eng::Transform& toPos);
    void startMovingHands(eng::Transform& fromPos, eng::Transform& toPos);
    void offTutorial();
    void activeTrailOnPosition(eng::Transform& position, float scrollV);
    void disableStarTrailTutorial();
    void loadAdDuringGamePlay();
    void Playtutorial();
    void playNextTutorials();
    /// Scrolls the column of room buttons so `button` shows whole: the top one at the top, the
    /// bottom one at the bottom and those between in proportion.
    void scrollColumnToShow(const eng::Transform& button);
    void setTutorial(int tutorialNumber);

    /// The analytics text of entering or leaving a scene by its load name; empty when the
    /// scene sends no such event.
    static std::string sceneEventText(const std::string& loadName, bool entering);

  private:
    eng::Routine countStars();
    /// A reward star has reached the counter.
    void starLanded(bool isWatchVideoReward);
    /// The dialog pops to 1.1 and shrinks to 0.3, then it and its backdrop hide; then done.
    void popOut(eng::GameObject* dialogue, std::function<void()> done);
    void showBubleOfSceneManager();
    static void setActive(const ObjectRef& object, bool active);
    eng::Routine loadScene(std::string name);
    void setHandAnimatorEnabled(bool enabled);
    void saveValuesOf(OperationType need);
    void writeBackMeters();
    void playRandomOnce(const std::vector<eng::AudioClip>& clips);
    /// A grown-up's answer at the gate lets one video through, from the dialog it opened.
    bool takeTheVideoLetThrough() { return std::exchange(videoLetThrough_, false); }
    bool videoLetThrough_ = false;

    /// The counter icon's size at rest, which every landing star returns it to.
    eng::Vec3 starsIconRest_{1.0f, 1.0f, 1.0f};
    /// Video stars on their way to the counter, and the activity's stars that have landed.
    int videoStarsFlying_ = 0;
    int activityStarsLanded_ = 0;
};

}  // namespace game
