/*
 * Drives the main menu from the privacy question to the loading of the next scene. start() goes
 * straight to loadEverything() if the policy was accepted before, and otherwise shows the panel
 * whose accept button leads there. loadEverything() puts the stored levels on the sliders, starts
 * the music and the intro, and counts the opening for the rating dialogue. Links and settings pass
 * through GrownUpsGate, and click sounds and dialogues are handed to uiManager. isSceneLoad keeps
 * a second press on play from starting another load.
 */
#include "game/frontend/menu/MainMenu.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/AnalyticsService.h"
#include "game/core/GameConstants.h"
#include "game/framework/HeldSceneLoad.h"
#include "game/framework/UiManager.h"
#include "game/frontend/menu/SettingsPanel.h"
#include "game/kit/GrownUpsGate.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

namespace C = GameConstants;

constexpr int kTweenRoom = 10000, kSequenceRoom = 5000;
constexpr float kPopUpSoundAfter = 0.5f;
// The play draw: 0 to 4, and 3 sends the child back to choose a unicorn again.
constexpr int kPlayDrawEnd = 5, kPlayDrawPick = 3;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

AdsManager* ads() {
    return AdsManager::Instance.get();
}

}  // namespace

void MainMenu::start() {
    eng::Tween::reserve(kTweenRoom, kSequenceRoom);
    if (prefs().getInt(C::privacyPolicy, 0) == 1)
        loadEverything();
    else
        setActive(privacyPanel, true);
}

void MainMenu::loadEverything() {
    eng::Platform::get().keepScreenAwake(true);
    soundVolume = SoundLevels::storedSound();
    musicVolume = SoundLevels::storedMusic();
    if (soundSource) soundSource->fillAmount = soundVolume;
    // The music level runs up to maxMusicVolume, so the fill shows its share of that: a level of
    // 0.3 with a maximum of 0.6 fills half.
    if (musicSource) musicSource->fillAmount = musicVolume / maxMusicVolume;
    // Set without notifying, so that restoring a level does not count as the player moving the
    // slider.
    if (soundChangeValue) soundChangeValue->setValueWithoutNotify(soundVolume);
    if (musicChangeValue) musicChangeValue->setValueWithoutNotify(musicVolume);
    changeVolumeSound(soundVolume);
    changeVolumeMusic(musicVolume);
    if (musicAudioSource) musicAudioSource->play();
    setActive(bannerBlack, false);
    if (auto* intro = uiPannel ? uiPannel->getComponent<eng::Animation>() : nullptr) intro->play();
    if (auto* slides = slideOperator ? slideOperator->getComponent<eng::Animator>() : nullptr)
        slides->setEnabled(true);
    invoke([this] { popUpAppearSound(); }, kPopUpSoundAfter, "popUpAppearSound");
    showDialoguesSquence();
}

void MainMenu::showDialoguesSquence() {
    int openings = prefs().getInt(C::counterOfManageDialogues, 0) + 1;
    prefs().setInt(C::counterOfManageDialogues, openings);
    // Only every second opening goes on, and the step then runs 0, 1, 2 and round again. From a
    // fresh store, openings 2, 4 and 6 find steps 0, 1 and 2, so the rating dialogue can come at
    // opening 4, then 10, then 16.
    if (openings % 2 != 0) return;
    int step = prefs().getInt(rateUsStepCounter, 0);
    if (step == 1 && prefs().getInt(C::ISRateUSButtonClicked, 0) == 0 && rateUsDialogue) {
        // The backdrop is the dialogue's parent, and a child of an inactive object would stay
        // hidden.
        if (eng::Transform* backdrop = rateUsDialogue->transform().parent())
            backdrop->gameObject().setActive(true);
        rateUsDialogue->setActive(true);
    }
    // Step 2, or any unexpected stored value, becomes -1 here so that the next line stores 0.
    if (step != 0 && step != 1) step = -1;
    prefs().setInt(rateUsStepCounter, step + 1);
}

void MainMenu::clickOnPlayButton(const std::string& nameOfScene) {
    // The flag stays set once a load is under way; only loadNext() clears it, when the scene
    // cannot be loaded.
    if (isSceneLoad) return;
    isSceneLoad = true;
    buttonClickSound();
    setActive(loadingBG, true);
    startRoutine(loadNext(sceneOfPlay(nameOfScene)));
}

std::string MainMenu::sceneOfPlay(const std::string& nameOfScene) const {
    bool chosen = prefs().getInt(C::isCharacterSelectedForFirstTime, 0) != 0;
    bool tutorialsDone = prefs().getInt(C::isAllTutorialRun, 0) != 0;
    // The draw happens only when a character is chosen and the tutorials are done; then one play
    // in five, on average, leads to the selection.
    if (!chosen ||
        (tutorialsDone && eng::Engine::get().random().range(0, kPlayDrawEnd) == kPlayDrawPick))
        return std::string(C::character_Selection_SN);
    return nameOfScene;
}

// The name is taken by value so that the routine owns its copy, as the caller's string is a
// temporary.
eng::Routine MainMenu::loadNext(std::string nameOfScene) {
    auto loading = eng::Engine::get().scenes().loadSceneAsync(nameOfScene);
    if (!loading) {
        // No such scene (logged by the scene manager): the menu stays usable.
        isSceneLoad = false;
        setActive(loadingBG, false);
        co_return;
    }
    // The menu reports the living room whichever scene the play button leads to.
    co_await heldSceneLoad(loading, loadingImage, [] {
        AnalyticsService::get().sendDesignEvent(std::string(C::ANALYTICS_Living_Room_SN) + ":" +
                                                std::string(C::ANALYTICS_START));
    });
}

void MainMenu::clickOnAcceptPolicyButton() {
    buttonClickSound();
    // Storing the answer lets the next start() skip the panel.
    prefs().setInt(C::privacyPolicy, 1);
    // Accepting starts the ad networks wherever the child accepts.
    if (AdsManager* facade = ads()) facade->Initialize_AdNetworks();
    setActive(privacyPanel, false);
    loadEverything();
}

void MainMenu::clickOnPrivacyPolicyButton() {
    buttonClickSound();
    GrownUpsGate::ask([] {
        if (AdsManager* facade = ads()) facade->VisitPrivacyPolicy();
    });
}

void MainMenu::clickOnRateUsButton(eng::GameObject* dialogue) {
    // Once the rate button has been pressed, this goes straight to the link and no longer shows
    // the dialogue.
    if (prefs().getInt(C::ISRateUSButtonClicked, 0) != 0) {
        if (AdsManager* facade = ads()) openLink(facade->RateUsLink());
        return;
    }
    showDialogue(dialogue);
}

void MainMenu::rateButtonClicked(eng::GameObject* dialogue) {
    // The flag is stored on the press itself, before the gate is asked, and also keeps
    // showDialoguesSquence() from offering the dialogue again.
    prefs().setInt(C::ISRateUSButtonClicked, 1);
    closeDialogue(dialogue);
    if (AdsManager* facade = ads()) openLink(facade->RateUsLink());
}

void MainMenu::clickOnMoreGameButton() {
    if (AdsManager* facade = ads()) openLink(facade->MoreGames);
}

void MainMenu::clickOnSettingsButton() {
    buttonClickSound();
    // The callback holds its own copy of the panel reference and checks it when it runs, so it
    // does not need the menu.
    GrownUpsGate::ask([panel = settingsPanel] {
        if (panel) panel->open();
    });
}

void MainMenu::openLink(const std::string& link) {
    buttonClickSound();
    GrownUpsGate::ask([link] { eng::Platform::get().openUrl(link); });
}

void MainMenu::showDialogue(eng::GameObject* dialogue) {
    if (uiManager) uiManager->showDialogue(dialogue);
}

void MainMenu::closeDialogue(eng::GameObject* dialogue) {
    buttonClickSound();
    if (uiManager) uiManager->closeDialogue(dialogue);
}

void MainMenu::clickOnContineuButton() {
    if (uiManager) uiManager->clickOnContineuButton();
}

void MainMenu::closeApp() {
    if (uiManager) uiManager->closeApp();
}

void MainMenu::changeValueOfScound() {
    if (!soundChangeValue) return;
    float value = soundChangeValue->value();
    SoundLevels::setSound(value);
    soundVolume = value;
    if (soundSource) soundSource->fillAmount = value;
    changeVolumeSound(value);
    // One click at a time, however fast the knob moves.
    if (uiManager && uiManager->soundAudioSource && !uiManager->soundAudioSource->isPlaying())
        buttonClickSound();
}

void MainMenu::changeValueOfMusic() {
    if (!musicChangeValue) return;
    float value = musicChangeValue->value();
    // A value above the maximum is dropped whole: with a maximum of 0.6, a knob at 0.7 leaves the
    // stored level, the fill and the icon at the last accepted value.
    if (value > maxMusicVolume) return;
    SoundLevels::setMusic(value);
    musicVolume = value;
    if (musicSource) musicSource->fillAmount = value / maxMusicVolume;
    changeVolumeMusic(value);
}

// The levels are the audio knobs (SoundLevels): these show them beside the sliders.
void MainMenu::changeVolumeSound(float volume) {
    if (soundIcon) soundIcon->show(volume);
}

void MainMenu::changeVolumeMusic(float volume) {
    if (musicIcon) musicIcon->show(volume);
}

void MainMenu::buttonClickSound() {
    if (uiManager) uiManager->buttonClickSound();
}

void MainMenu::popUpAppearSound() {
    if (uiManager) uiManager->popUpAppearSound();
}

}  // namespace game
