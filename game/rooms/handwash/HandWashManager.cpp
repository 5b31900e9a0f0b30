/*
 * Runs the hand-wash room from the soap's arrival to the turning on of the water. startGame paints
 * the chosen unicorn's hands and schedules the soap; after that soapPickedUp, soapTouched and
 * soapReleased drive the room. Pick-ups and touches recount the soaped spots, and that count sets
 * the task bar and decides when to point at the basin. Flags in the preference store keep the soap
 * and basin lessons from being shown twice.
 */
#include "game/rooms/handwash/HandWashManager.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/ListEntry.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/SoapBubles.h"

namespace game {
namespace {

namespace GC = GameConstants;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

// Each step of the tutorial has its own key, kept apart from the flag for the whole tutorial.
std::string lessonKey(Literal step) {
    return GC::subStepKey(GC::isFirstTimeHandWashTutorialRun, step);
}

void paint(const std::vector<GameManager::ImageRef>& images, const eng::Sprite* sprite) {
    // With no sprite for this unicorn the images keep the one they have.
    if (!sprite) return;
    for (auto& image : images)
        if (image) image->sprite = *sprite;
}

}  // namespace

void HandWashManager::startGame() {
    eng::Input::setMultiTouchEnabled(false);  // one finger holds the soap, as in every room
    selectedCharacterNumber =
        prefs().getInt(GC::selectedCharacterNumberIS, GC::defaultCharacterNumber);
    paint(handImages, listEntry(handSprites, selectedCharacterNumber, "hand sprites"));
    // The close-up shows the arms too: they take the same unicorn's coat.
    paint(armImages, listEntry(armSprites, selectedCharacterNumber, "arm sprites"));
    if (uiManager) uiManager->updateUI();
    invoke([this] { PlaceSoapOnBasion(); }, kSoapDelay, "PlaceSoapOnBasion");
    // The stored music level is applied to every music source already; setting it here as well
    // would play this room's music at its square.
    if (musicAudioSource) musicAudioSource->play();
    if (uiManager && uiManager->bannerBlack) uiManager->bannerBlack->setActive(false);
}

// Slides the soap to the first of its positions and pops it; without the soap or that position
// nothing happens, the lesson included.
void HandWashManager::PlaceSoapOnBasion() {
    if (!soap || soapInOutPos.empty() || !soapInOutPos[0]) return;
    eng::Transform& bar = soap->transform();
    if (soapArriveSound && soapArriveSound->isActiveAndEnabled()) soapArriveSound->play();
    eng::Tween::sequence(soap.get())
        .append(eng::Tween::move(bar, soapInOutPos[0]->transform().position(), kSoapArriveSeconds))
        .append(eng::Tween::scale(bar, kSoapPop, kSoapPopSeconds))
        .append(eng::Tween::scale(bar, 1.0f, kSoapPopSeconds))
        .appendCallback([self = eng::Ref<HandWashManager>(this)] {
            if (!self) return;
            const std::string soapLesson = lessonKey(GC::SubStep::SOAP_);
            // The lesson is marked as seen before it is shown, so a later arrival of the soap
            // stops here.
            if (prefs().getInt(soapLesson, 0) != 0) return;
            prefs().setInt(soapLesson, 1);
            // During this first lesson the basin takes no touches, so the water cannot be turned
            // on before the soap is used; playTutorialOfBaison gives them back.
            if (eng::Image* basin = self->basinTouchArea()) basin->raycastTarget = false;
            auto& at = self->positionsOfTutorial;
            if (self->uiManager && at.size() > 1 && at[0] && at[1])
                self->uiManager->DoOnturotial(at[0]->transform(), at[1]->transform());
        });
}

void HandWashManager::soapPickedUp(Soap&) {
    if (UiManager* hud = uiManager.get()) hud->offTutorial();
    activeTaskBar();
    // Recounts at pick-up so that the bar, just shown, reads the present state before the first
    // touch.
    setSoapTaskBar();
    if (UiManager* hud = uiManager.get()) {
        hud->saveHandWashValues();
        if (hud->handWashIcon) hud->activeTrailOnPosition(hud->handWashIcon->transform(), 1.0f);
    }
}

void HandWashManager::soapTouched(Soap& soap, eng::Collision2D& collision) {
    // Only the hands count: the room's play area, which the held soap is always in, does not.
    if (!collision.gameObject || !collision.gameObject->getComponent<SoapBubles>()) return;
    setSoapTaskBar();
    // The flag limits this to the first counted touch while it stays set. Subtracting the meter's
    // own value, say 0.7 from 0.7, empties it before the soap's share is added.
    if (!soap.isValuesIncreased) {
        soap.isValuesIncreased = true;
        // Whatever the meter read, a wash starts it from the soap's share.
        if (EconomyHandler* store = EconomyHandler::instance.get())
            store->SUBTRACT_FROM_HAND_WASH_VALUE(store->GET_SET_HAND_WASH_VALUE());
        if (uiManager)
            uiManager->increaseTheValueOfOperatedButton(kSoapRaise, OperationType::Hand_Wash);
    }
    const std::string basinLesson = lessonKey(GC::SubStep::ShowerT);
    // The recount above has just set the fill, so the touch that completes the soaping is the one
    // that opens the basin's lesson.
    if (fillBar && fillBar->fillAmount >= kFullBar && prefs().getInt(basinLesson, 0) == 0) {
        prefs().setInt(basinLesson, 1);
        playTutorialOfBaison();
    }
}

void HandWashManager::soapReleased(Soap&) {
    disableTaskBar();
}

// Answers with the soap until the soaping is full and with the basin from then on; null means
// there is nothing to point at for that step. It relies on soapBarStatus, which is only as recent
// as the last setSoapTaskBar.
eng::Transform* HandWashManager::hintTarget(const std::string& step) {
    const bool soaped = soapBarStatus >= kFullBar;
    eng::GameObject* place = nullptr;
    if (step == "soap" && !soaped)
        place = soap.get();
    else if (step == "basin" && soaped && positionsOfTutorial.size() > 2)
        place = positionsOfTutorial[2].get();
    return place ? &place->transform() : nullptr;
}

// Counts the spots whose isSoapBarSet is on and stores their share: 3 of 4 spots give 0.75. An
// empty list gives 0 instead of dividing by zero.
void HandWashManager::setSoapTaskBar() {
    int soaped = 0;
    for (auto& spot : bubles) {
        const SoapBubles* bubble = spot ? spot->getComponent<SoapBubles>() : nullptr;
        if (bubble && bubble->isSoapBarSet) ++soaped;
    }
    numberOfBubles = static_cast<float>(soaped);
    soapBarStatus = bubles.empty() ? 0.0f : numberOfBubles / static_cast<float>(bubles.size());
    // The finger is for children who have finished the tutorial, and comes only once more than
    // kHintSpots spots are soaped.
    if (prefs().getInt(std::string(GC::isFirstTimeHandWashTutorialRun), 0) == 1 &&
        soaped > kHintSpots && fing)
        fing->setActive(true);
    if (fillBar) fillBar->fillAmount = soapBarStatus;
}

void HandWashManager::activeTaskBar() {
    setTaskBarShown(true);
}

void HandWashManager::disableTaskBar() {
    setTaskBarShown(false);
}

// Switches the fill image's parent, so that everything under it appears and disappears with the
// fill.
void HandWashManager::setTaskBarShown(bool shown) {
    if (fillBar && fillBar->transform().parent())
        fillBar->transform().parent()->gameObject().setActive(shown);
}

// Touches are restored first, so that the basin already answers when the hand points at it.
void HandWashManager::playTutorialOfBaison() {
    if (eng::Image* basin = basinTouchArea()) basin->raycastTarget = true;
    if (uiManager && positionsOfTutorial.size() > 2 && positionsOfTutorial[2])
        uiManager->ActiveHandPointing(positionsOfTutorial[2]->transform(), false);
}

// Called by the basin as the water starts. Clearing the spots' flags makes the next recount start
// from none; the bar and soapBarStatus keep their values until then.
void HandWashManager::removeDirtOnHandWash() {
    GameManager::removeDirtOnHandWash();
    setSoapValueOff();
}

void HandWashManager::setSoapValueOff() {
    for (auto& spot : bubles)
        if (auto* bubble = spot ? spot->getComponent<SoapBubles>() : nullptr)
            bubble->isSoapBarSet = false;
}

// Empties only the picture of the bar: the spots' flags stay, so the next recount fills it again.
void HandWashManager::setFillBarOfTaskToZero() {
    if (fillBar) fillBar->fillAmount = 0.0f;
}

// The fourth tutorial position carries the basin's touch image. Callers must test for null, which
// they get when the list is shorter or the entry is empty or has no image.
eng::Image* HandWashManager::basinTouchArea() const {
    if (positionsOfTutorial.size() < 4 || !positionsOfTutorial[3]) return nullptr;
    return positionsOfTutorial[3]->getComponent<eng::Image>();
}

}  // namespace game
