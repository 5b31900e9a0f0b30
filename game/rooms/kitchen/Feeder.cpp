/*
 * Runs the feeding lesson with the feeder. Until it has been done the tissue is locked; eatItem
 * hides the feeder, starts the unicorn's animation and hands over to the feeding routine. That
 * routine raises the kitchen meter sip by sip, unlocks the tissue and the unicorn, and destroys
 * the feeder at the end.
 */
#include "game/rooms/kitchen/Feeder.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/KitchenManager.h"

namespace game {

namespace GC = GameConstants;

namespace {

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

void setTakesTouch(eng::GameObject* object, bool on) {
    if (!object) return;
    if (auto* image = object->getComponent<eng::Image>()) image->raycastTarget = on;
}

float kitchenMeter() {
    EconomyHandler* store = EconomyHandler::instance.get();
    // A missing store reads as 1.0 and not 0, since a low value that never rose would hold the
    // feeding routine in its loop.
    return store ? store->GET_SET_KITCHEN_VALUE() : 1.0f;
}

}  // namespace

void Feeder::start() {
    // Once the feeding lesson is over the manager puts the feeder away; it may start before
    // that, and must not lock the tissues of a later visit.
    if (prefs().getInt(std::string(GC::isFirstTimeFeederTutorialRun), 0) != 0) return;
    setTakesTouch(tissue.get(), false);
}

void Feeder::eatItem() {
    KitchenManager* kitchen = kitchenManager();
    if (kitchen && kitchen->uiManager) kitchen->uiManager->offTutorial();
    if (eatCharacter) setTakesTouch(&eatCharacter->gameObject(), false);
    // Only the image is hidden; the object has to live on, because the routine started below runs
    // on it.
    if (auto* image = getComponent<eng::Image>()) image->setEnabled(false);
    if (eatCharacter && eatCharacter->characterAnimator) {
        eatCharacter->characterAnimator->setInteger(std::string(GC::characterState),
                                                    GC::playFeederAnim);
        eatCharacter->doDirtOn();
    }
    if (eatSound) eatSound->play();
    startRoutine(feeding());
}

eng::Routine Feeder::feeding() {
    // Saved before the first sip, so leaving in the middle still counts as done and the next visit
    // doesn't lock the tissue.
    prefs().setInt(std::string(GC::isFirstTimeFeederTutorialRun), 1);
    prefs().setInt(std::string(GC::isFirstTimeKitchenTutorialRun), 1);
    KitchenManager* kitchen = kitchenManager();
    UiManager* hud = kitchen ? kitchen->uiManager.get() : nullptr;
    if (ps) ps->play();
    if (hud && hud->kitchenIcon) hud->activeTrailOnPosition(hud->kitchenIcon->transform(), 1.0f);
    if (eatSound) eatSound->play();
    if (kitchen) kitchen->fillFeederTaskBar();

    // The meter is read before each sip, so one already above kFullEnough skips the sips
    // altogether.
    while (kitchenMeter() <= kFullEnough) {
        if (eatSound && !eatSound->isPlaying()) eatSound->play();
        if (hud) hud->increaseTheValueOfOperatedButton(kSipRaise, OperationType::Kitchen);
        co_await eng::waitSeconds(kSipSeconds);
    }

    const std::string afterTissue = GC::towelSubStepKey(GC::SubStep::After_Tissue);
    // The saved flag makes the hand point at the tissue only the first time.
    if (prefs().getInt(afterTissue, 0) != 1) {
        prefs().setInt(afterTissue, 1);
        if (hud && tissue) hud->ActiveHandPointing(tissue->transform(), false);
    }
    setTakesTouch(tissue.get(), true);
    if (eatSound) eatSound->stop();
    // Ends the chewing loop and lets the unicorn react again, which has to come before the happy
    // animation below.
    if (eatCharacter) eatCharacter->isEating = false;

    if (eatCharacter) setTakesTouch(&eatCharacter->gameObject(), true);
    if (hud) hud->disableStarTrailTutorial();
    const std::string firstFeeding =
        GC::subStepKey(GC::isFirstTimeKitchenTutorialRun, GC::SubStep::FeederTutrialRun);
    if (prefs().getInt(firstFeeding, 0) == 0) {
        prefs().setInt(firstFeeding, 1);
        // This step adds nothing, so the first real food counts as the first.
        if (touchManager) touchManager->foodCounter = -1;
    }
    if (eatCharacter) {
        eatCharacter->playHappySoundOfCharacter();
        eatCharacter->playHappyAnimation();
    }
    if (touchManager) {
        touchManager->sendNextItemsIfAvailable();
        touchManager->giveStars();
    }
    // Comes last because the routine belongs to this object and uses its fields up to here.
    eng::GameObject::destroy(&gameObject());
}

}  // namespace game
