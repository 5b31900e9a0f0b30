// The HUD's scene changes behind the loading screen, its dialogs, the exit dialog on the back
// key, and the first-play pointer that leads a new player from room to room.
#include <SDL.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/AnalyticsService.h"
#include "game/framework/GameManager.h"
#include "game/framework/HeldSceneLoad.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace C = GameConstants;

constexpr float kDialogPopScale = 1.1f, kDialogGoneScale = 0.3f, kDialogStepSeconds = 0.3f;
constexpr float kShowMainUIAfter = 0.4f;
constexpr float kHandSlideSeconds = 1.0f;
constexpr float kNextTutorialAfter = 1.0f;
constexpr float kSmallHand = 0.5f;

int storedInt(Literal key) {
    return eng::PreferenceStore::current().getInt(std::string(key), 0);
}
void store(Literal key, int value) {
    eng::PreferenceStore::current().setInt(std::string(key), value);
}

// One row per scene that reports visits: the name it loads by, the name sent to analytics, and
// whether leaving it is reported as well.
struct SceneEvents {
    Literal loadName, analyticsName;
    bool sendsLeave;
};

const SceneEvents kSceneEvents[] = {
    {C::Main_Menu_SN, C::ANALYTICS_Main_Menu_SN, false},
    {C::Living_Room_SN, C::ANALYTICS_Living_Room_SN, true},
    {C::character_Selection_SN, C::ANALYTICS_character_Selection_SN, true},
    {C::Alphabet_MG_SN, C::ANALYTICS_Alphabet_MG_SN, true},
    {C::Drawing_MG_SN, C::ANALYTICS_Drawing_MG_SN, true},
    {C::Photoshoot_SN, C::ANALYTICS_Photoshoot_SN, true},
    {C::Dressup_SN, C::ANALYTICS_Dressup_SN, true},
    {C::Bath_SN, C::ANALYTICS_Bath_SN, true},
    {C::Washroom_SN, C::ANALYTICS_Washroom_SN, true},
    {C::HandWash_SN, C::ANALYTICS_HandWash_SN, true},
    {C::Toilet_SN, C::ANALYTICS_Toilet_SN, true},
    {C::PlayArea_SN, C::ANALYTICS_PlayArea_SN, true},
    {C::Medical_SN, C::ANALYTICS_Medical_SN, true},
    {C::Kitchen_SN, C::ANALYTICS_Kitchen_SN, true},
    {C::Sleeping_SN, C::ANALYTICS_Sleeping_SN, true},
};

void sendDesignEvent(const std::string& text) {
    if (!text.empty()) AnalyticsService::get().sendDesignEvent(text);
}

// A dialog's backdrop is its parent object; null when the dialog has no parent.
eng::GameObject* parentObject(eng::GameObject* object) {
    if (!object || !object->transform().parent()) return nullptr;
    return &object->transform().parent()->gameObject();
}

}  // namespace

// Joins game name, scene name and START or END with colons. A scene without a row, or the main
// menu on leaving, gives an empty string, which sendDesignEvent drops.
std::string UiManager::sceneEventText(const std::string& loadName, bool entering) {
    for (const SceneEvents& scene : kSceneEvents) {
        if (!(scene.loadName == loadName)) continue;
        if (!entering && !scene.sendsLeave) return {};
        return std::string(C::ANALYTICS_GameName) + ":" + std::string(scene.analyticsName) + ":" +
               std::string(entering ? C::ANALYTICS_START : C::ANALYTICS_END);
    }
    return {};
}

void UiManager::clickOnNextButton(const std::string& nameOfScene) {
    // A button wired to a scene that does not exist must not freeze the meters or report a visit.
    if (!eng::Engine::get().scenes().hasScene(nameOfScene)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "a button leads to '%s', which is no scene; staying here",
                     nameOfScene.c_str());
        return;
    }
    // The click and the silencing of the other sources happen on each press, even when a load is
    // already under way.
    buttonClickSound();
    for (auto& source : otherAudioSources)
        if (source) source->stop();
    // Only the first press starts a load; a second routine would send the visit events twice and
    // load again.
    if (isSceneLoadingStart) return;
    isSceneLoadingStart = true;
    setActive(loadingScreen, true);
    setActive(mainParent, false);
    startRoutine(loadScene(nameOfScene));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time it is used.
eng::Routine UiManager::loadScene(std::string name) {
    setActive(photoShootScene, false);
    eng::Tween::killAll();  // freezes the meters where the player left them
    // Sent before the load begins, while the active scene is still the one being left.
    sendEventsOfGameExit();
    sendEventsOfGameEnter(name);
    // The progress goes to loadingImage while the routine waits here.
    co_await heldSceneLoad(eng::Engine::get().scenes().loadSceneAsync(name), loadingImage);
}

void UiManager::clickOnBuble() {
    if (gameManager) clickOnNextButton(gameManager->moveToNextScene);
}

void UiManager::homeButtonClicked() {
    store(C::ISHomeButtonClicked, 1);
}

void UiManager::sendEventsOfGameExit() {
    if (eng::Scene* active = eng::Engine::get().scenes().activeScene())
        sendDesignEvent(sceneEventText(active->name(), false));
}

// Despite the parameter's name, loadScene passes the scene being entered.
void UiManager::sendEventsOfGameEnter(const std::string& enterFromSceneName) {
    sendDesignEvent(sceneEventText(enterFromSceneName, true));
}

// Opens in two steps of 0.3 s: up to 1.1, then back to 1. The backdrop is activated first, since a
// child of an inactive parent would not show.
void UiManager::showDialogue(eng::GameObject* dialogue) {
    buttonClickSound();
    popUpAppearSound();
    if (!dialogue) return;
    if (eng::GameObject* backdrop = parentObject(dialogue)) backdrop->setActive(true);
    dialogue->setActive(true);
    // The callbacks hold a Ref and test it, because the dialog may be destroyed before the tween
    // ends.
    eng::Ref<eng::GameObject> box(dialogue);
    // Dialogs count real seconds: one opened while a game is paused must still open and close.
    eng::Tween::scale(dialogue->transform(), kDialogPopScale, kDialogStepSeconds)
        .unscaled()
        .onComplete([box] {
            if (box) eng::Tween::scale(box->transform(), 1.0f, kDialogStepSeconds).unscaled();
        });
    setActive(focusInPhotoshoot, false);
}

// Closes in 0.6 s, and hides the objects only after the shrink so that it can be seen. The dialog
// is left at 0.3, the size from which showDialogue grows it next time.
void UiManager::popOut(eng::GameObject* dialogue, std::function<void()> done) {
    if (!dialogue) {
        // With no dialog there is nothing to wait for, so done runs within this call.
        if (done) done();
        return;
    }
    eng::Ref<eng::GameObject> box(dialogue);
    eng::Tween::scale(dialogue->transform(), kDialogPopScale, kDialogStepSeconds)
        .unscaled()
        .onComplete([box, done] {
            if (!box) return;
            eng::Tween::scale(box->transform(), kDialogGoneScale, kDialogStepSeconds)
                .unscaled()
                .onComplete([box, done] {
                    if (box) {
                        if (eng::GameObject* backdrop = parentObject(box.get()))
                            backdrop->setActive(false);
                        box->setActive(false);
                    }
                    // Runs after both objects are hidden, so done may open another dialog under
                    // the same backdrop.
                    if (done) done();
                });
        });
}

void UiManager::closeDialogue(eng::GameObject* dialogue) {
    popUpAppearSound();
    popOut(dialogue, {});
    // Comes back as soon as the closing starts, without waiting for the dialog to vanish.
    setActive(focusInPhotoshoot, true);
}

void UiManager::showMainUI() {
    shoudActiveMainUIAfterWatchAd = true;
    // The delayed call holds a Ref to the object and does nothing if it is gone after the 0.4 s.
    eng::Ref<eng::GameObject> ui(mainUI.get());
    invoke(
        [ui] {
            if (ui) ui->setActive(true);
        },
        kShowMainUIAfter, "ActiveUI");
}

void UiManager::hideMainUI() {
    shoudActiveMainUIAfterWatchAd = false;
    setActive(mainUI, false);
}

void UiManager::update() {
    // The flag stays up until clickOnContineuButton lowers it, so further presses of the back key
    // do not restart the opening.
    if (eng::Input::getKeyDown(eng::Key::Back) && !isExitDialogueShown) {
        isExitDialogueShown = true;
        showDialogue(exitApp.get());
    }
}

void UiManager::clickOnContineuButton() {
    buttonClickSound();
    isExitDialogueShown = false;
    closeDialogue(exitApp.get());
}

void UiManager::closeApp() {
    buttonClickSound();
    // Written before the quit is asked for, while the icons still hold their levels.
    writeBackMeters();
    eng::Platform::get().quit();
}

void UiManager::setHandAnimatorEnabled(bool enabled) {
    if (auto* animator = hand ? hand->getComponent<eng::Animator>() : nullptr)
        animator->setEnabled(enabled);
}

// Shows the hand in place with its own animation, ending any slide from startMovingHands. With
// setParent the target also moves under tutorialBG, and nothing here puts it back under its old
// parent.
void UiManager::ActiveHandPointing(eng::Transform& Objpos, bool setParent) {
    if (!hand) return;
    setHandAnimatorEnabled(true);
    eng::Tween::killTweensOf(*hand);
    hand->transform().setPosition(Objpos.position());
    hand->setActive(true);
    if (setParent && tutorialBG) {
        tutorialBG->setActive(true);
        // The backdrop moves before it adopts the target; the other way round, its move would
        // carry the target along.
        tutorialBG->transform().setPosition(Objpos.position());
        Objpos.setParent(&tutorialBG->transform());
    }
}

void UiManager::DoOnturotial(eng::Transform& fromPos, eng::Transform& toPos) {
    // Must be set before the first slide, because startMovingHands returns at once while it is
    // false.
    isTutorialOn = true;
    startMovingHands(fromPos, toPos);
}

// A loop of about 2 s: the hand slides visibly to the target for 1 s, travels back hidden for 1 s,
// then this method runs again from the tween's callback. It ends when offTutorial clears
// isTutorialOn and kills the tween, or when the hand or either end is gone.
void UiManager::startMovingHands(eng::Transform& fromPos, eng::Transform& toPos) {
    if (!isTutorialOn || !hand) return;
    // The animator is off during the slide so that it and the tween do not both drive the hand.
    setHandAnimatorEnabled(false);
    hand->transform().setPosition(fromPos.position());
    hand->setActive(true);
    eng::Ref<UiManager> self(this);
    // Taken as Refs because the references passed in may not outlive the tweens.
    eng::Ref<eng::GameObject> from(&fromPos.gameObject()), to(&toPos.gameObject());
    eng::Tween::move(hand->transform(), toPos.position(), kHandSlideSeconds)
        .onComplete([self, from, to] {
            if (!self || !self->hand || !from || !to) return;
            self->hand->setActive(false);
            eng::Tween::move(self->hand->transform(), from->transform().position(),
                             kHandSlideSeconds)
                .onComplete([self, from, to] {
                    if (self && from && to)
                        self->startMovingHands(from->transform(), to->transform());
                });
        });
}

void UiManager::offTutorial() {
    setActive(tutorialBG, false);
    setHandAnimatorEnabled(false);
    // Killing the tween keeps its callback from starting another round, and the cleared flag stops
    // one that gets through.
    if (hand) eng::Tween::killTweensOf(*hand);
    isTutorialOn = false;
    setActive(hand, false);
}

void UiManager::activeTrailOnPosition(eng::Transform& position, float scrollV) {
    // Once all tutorials have run, this neither locks the buttons nor shows the trail.
    if (storedInt(C::isAllTutorialRun) != 0) return;
    disableAllIcons();
    if (starTrailTutorial) {
        starTrailTutorial->transform().setPosition(position.position());
        starTrailTutorial->setActive(true);
    }
    if (scrollValue) scrollValue->setValue(scrollV);
}

void UiManager::disableStarTrailTutorial() {
    disableAllIconAnims();
    setActive(starTrailTutorial, false);
}

void UiManager::loadAdDuringGamePlay() {
    if (storedInt(C::isAllTutorialRun) == 0) setActive(doneButton, true);
}

void UiManager::Playtutorial() {
    setActive(doneButton, false);
    // The pointer follows 1 s after the done button is hidden, and only while the tutorials are
    // unfinished.
    if (storedInt(C::isAllTutorialRun) == 0)
        invoke([this] { playNextTutorials(); }, kNextTutorialAfter, "playNextTutorials");
}

// Points at the first step whose flag is still 0 and returns, so each call leads to one room. With
// the living room and kitchen flags set and the sleep flag at 0, the hand goes to the sleeping
// button. This method only reads the flags; the same step comes up again until its flag is stored
// elsewhere.
void UiManager::playNextTutorials() {
    struct Step {
        Literal flag;
        eng::Ref<eng::Image> UiManager::*icon;
        bool smallHand;
    };
    const Step steps[] = {
        {C::isFirstTimeLivingRoomTutorialRun, &UiManager::tubIcon, false},
        {C::isFirstTimeKitchenTutorialRun, &UiManager::kitchenIcon, false},
        {C::isFirstTimeSleepTutorialRun, &UiManager::sleepingIcon, false},
        {C::isFirstTimeToiletTutorialRun, &UiManager::toiletIcon, false},
        {C::isFirstTimeHandWashTutorialRun, &UiManager::handWashIcon, false},
        {C::isFirstTimePlayAreaTutorialRun, &UiManager::playAreaIcon, true},
        {C::isFirstTimeMedicalTutorialRun, &UiManager::medicalIcon, false},
    };
    auto scrollToStart = [this] {
        if (scrollValue) scrollValue->setValue(0.0f);
    };
    auto smallHand = [this] {
        if (hand) hand->transform().setLocalScale({kSmallHand, kSmallHand, 1.0f});
    };
    for (const Step& step : steps) {
        if (storedInt(step.flag) != 0) continue;
        eng::Image* icon = (this->*step.icon).get();
        // The icon sits on the room button, so its parent is what gets unlocked and pointed at.
        eng::Transform* target = icon ? icon->transform().parent() : nullptr;
        if (!target) return;
        // The child may have scrolled the button out of sight: the hand must point at it.
        scrollColumnToShow(*target);
        if (step.smallHand) smallHand();
        // disableAllIcons may have locked this button, and the player has to be able to press it.
        if (auto* b = target->gameObject().getComponent<eng::Button>()) b->setInteractable(true);
        // Comes after the scrolling, which needs the button still in its column: this call moves
        // it under tutorialBG.
        ActiveHandPointing(*target, true);
        target->gameObject().setActive(true);
        return;
    }
    // Reached only when all seven room flags are set, which makes the wardrobe the last step.
    if (storedInt(C::isFirstTimeDressupTutorialRun) != 0 || !dressUpIcon) return;
    scrollToStart();
    smallHand();
    // The wardrobe's button is on the icon itself, not on its parent as with the rooms.
    if (auto* b = dressUpIcon->getComponent<eng::Button>()) b->setInteractable(true);
    dressUpIcon->gameObject().setActive(true);
    ActiveHandPointing(dressUpIcon->transform(), true);
}

// Turns the button's height among its siblings into a scroll value, 0 for the lowest and 1 for the
// highest. With siblings from -600 to 0, a button at -150 gives 450 / 600 = 0.75.
void UiManager::scrollColumnToShow(const eng::Transform& button) {
    const eng::Transform* column = button.parent();
    if (!scrollValue || !column) return;
    float top = button.localPosition().y, bottom = top;
    for (int i = 0; i < column->childCount(); ++i) {
        const float y = column->child(i)->localPosition().y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
    }
    // With a single button, or all at one height, the span is 0; the scroll is then left alone
    // instead of dividing by it.
    if (top > bottom) scrollValue->setValue((button.localPosition().y - bottom) / (top - bottom));
}

// Only 6 and 7 store anything. 6 finishes the wardrobe step and with it the whole tutorial, after
// which makeAllButtonInterectable unlocks the rooms; 7 marks just the character selection.
void UiManager::setTutorial(int tutorialNumber) {
    if (tutorialNumber == 7) {
        store(C::isFirstCharacterSelectionTutorialRun, 1);
    } else if (tutorialNumber == 6) {
        store(C::isFirstTimeDressupTutorialRun, 1);
        store(C::isAllTutorialRun, 1);
    }
}

}  // namespace game
