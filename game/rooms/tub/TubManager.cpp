/*
 * Runs the bath: it stocks the shelf, starts the lessons and keeps the state that soap, shower and
 * towel share. Each lather spot has a flag, and the soap bar counts the flagged spots while the
 * shower bar counts the others. The tools call in on press, touch and release, and
 * checkISAllDirtValueDone then judges the spots by their alpha, not by the flags, before it goes
 * on to the stars. These are given only when the bath meter is full as well.
 */
#include "game/rooms/tub/TubManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/routine/Routine.h"
#include "game/character/Basket_Character.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Touch.h"
#include "game/rooms/tub/BathRoomshower.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/SoapBubles.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubSceneThings.h"
#include "game/rooms/tub/WaterSlpashes.h"

namespace game {

namespace GC = GameConstants;

namespace {

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// Gives null for an item without a touch manager and in a room whose manager is not a TubManager,
// so callers must check the result.
TubManager* TubManager::of(const Touch& item) {
    if (!item.touchManager || !item.touchManager->gameManager) return nullptr;
    return dynamic_cast<TubManager*>(item.touchManager->gameManager.get());
}

void TubManager::startGame() {
    GameManager::startGame();
    if (basket_Character) {
        basket_Character->updateCharacter(selectedCharacterNumber);
        updateBodyOfBasketCharacter();
    }
    startRoutine(playCharacterAnimations());
    std::string soapLesson = GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::SoapT);
    const bool laterBath = prefs().getInt(soapLesson, 0) != 0;
    if (laterBath) {
        // The last plus sign is left out: with three signs only the first two are switched on.
        for (size_t i = 0; i + 1 < plusSign.size(); ++i) setShown(plusSign[i], true);
    } else {
        // laterBath was read before this write, so the rest of this start still treats the bath as
        // the first one.
        prefs().setInt(soapLesson, 1);
        // Has to come before the shelf is filled below, because the soaps make their copies from
        // the owned counts.
        giveLessonSoapIfNoneOwned();
        startValueOfDirtHigh(1.0f);
        for (auto& plus : plusSign) setShown(plus, false);
        // The hand slides onto the unicorn where it shows above the water, its head: its own
        // place is between its feet.
        eng::Transform* unicorn = nullptr;
        if (!faceImages.empty() && faceImages[0])
            unicorn = &faceImages[0]->transform();
        else if (selectedCharacter)
            unicorn = &selectedCharacter->transform();
        if (uiManager && soapPos && unicorn)
            uiManager->DoOnturotial(soapPos->transform(), *unicorn);
    }
    // A copy of the list: filling the shelf appends to selectedItems, never to the templates.
    std::vector<eng::Ref<TubSceneThings>> templates = allTubItems;
    for (auto& item : templates)
        if (item) item->makeClonesOfRemaingItems();
    // Waits until the copies are made, since soapOnShelf looks in selectedItems, which is filled
    // by them.
    if (laterBath) pointAtTheSoap();
}

bool TubManager::soapOnShelf() const {
    return std::any_of(selectedItems.begin(), selectedItems.end(),
                       [](auto& item) { return item && dynamic_cast<Soap*>(item.get()); });
}

void TubManager::pointAtTheSoap() {
    // A bath starts with the soap: the shower does nothing before it.
    if (soapOnShelf() && uiManager && soapPos)
        uiManager->ActiveHandPointing(soapPos->transform(), false);
}

// One owned soap of any kind is enough to skip the gift. The loop steps through the enum by
// number, so the values from ONE to EIGHT must stay consecutive.
void TubManager::giveLessonSoapIfNoneOwned() {
    EconomyHandler* economy = EconomyHandler::instance.get();
    if (!economy) return;
    for (int k = static_cast<int>(SoapNumber::ONE); k <= static_cast<int>(SoapNumber::EIGHT); ++k)
        if (economy->itemCount(static_cast<SoapNumber>(k)) > 0) return;
    economy->addItems(lessonSoap, 1);
}

// The sprite lists are indexed by character number. A list too short for the character leaves its
// part's picture unchanged, but a missing horn hides the horn image.
void TubManager::updateBodyOfBasketCharacter() {
    size_t n = static_cast<size_t>(selectedCharacterNumber);
    auto paint = [n](Images& images, const Sprites& sprites) {
        if (n >= sprites.size()) return;
        for (auto& image : images)
            if (image) image->sprite = sprites[n];
    };
    paint(legBImages, legsSprites);
    paint(armBImages, armSprites);
    paint(handBImages, handSprites);
    paint(faceBImages, faceSprites);
    if (bodyBImage && n < bodySprites.size()) bodyBImage->sprite = bodySprites[n];
    if (!hornBImage) return;
    bool hasHorn = n < hornsSprites.size() && hornsSprites[n];
    hornBImage->gameObject().setActive(hasHorn);
    if (hasHorn) {
        hornBImage->sprite = hornsSprites[n];
        hornBImage->setNativeSize();
    }
}

// Plays a bath animation at once and then after each random pause of 4 to at most 10 seconds, with
// no end of its own.
eng::Routine TubManager::playCharacterAnimations() {
    for (;;) {
        if (selectedCharacter) selectedCharacter->playBathAnimation();
        co_await eng::waitSeconds(static_cast<float>(eng::Engine::get().random().range(4, 10)));
    }
}

// The frame is the bar's parent, so switching it shows or hides frame and fill together.
void TubManager::showFrameOf(const eng::Ref<eng::Image>& bar, bool shown) {
    if (bar && bar->transform().parent()) bar->transform().parent()->gameObject().setActive(shown);
}

// Showing one tool's bar hides the other's, so picking up a shower right after a towel leaves a
// single bar on screen.
void TubManager::activeTaskBar() {
    showFrameOf(towellBar, false);
    showFrameOf(fillBar, true);
}

void TubManager::disableTaskBar() {
    showFrameOf(fillBar, false);
}

void TubManager::activeTaskBarTowell() {
    showFrameOf(fillBar, false);
    showFrameOf(towellBar, true);
}

void TubManager::disableTaskBarTowell() {
    showFrameOf(towellBar, false);
}

void TubManager::setFillBarOfTaskToZero() {
    if (fillBar) fillBar->fillAmount = 0.0f;
}

// An entry without SoapBubles counts neither as lathered nor as washed. The bars divide by the
// full list size, so such an entry would keep both below 1.
int TubManager::countSpots(bool lathered) const {
    int n = 0;
    for (const auto& spot : bubles) {
        auto* foam = spot ? spot->getComponent<SoapBubles>() : nullptr;
        if (foam && foam->isSoapBarSet == lathered) ++n;
    }
    return n;
}

// Goes by alpha, so a spot whose flag the water has already cleared still counts until its fade is
// over.
bool TubManager::latherShows() const {
    return std::any_of(bubles.begin(), bubles.end(),
                       [](const auto& spot) { return spot && spot->alpha() > 0.0f; });
}

// Gives the place to point at only if the step fits the state of the bath. With a full soap bar
// and visible foam "shower" gives showerPos and "soap" gives null; once the foam is gone from a
// wet unicorn only "towel" gives a place. Other step names give null.
eng::Transform* TubManager::hintTarget(const std::string& step) {
    // The shower's recount does not lower soapBarStatus, so this stays true after washing and
    // latherShows has to tell the present state.
    const bool lathered = soapBarStatus >= kFullPass;
    auto* unicorn = dynamic_cast<TubCharacter*>(selectedCharacter.get());
    const bool wet = unicorn && unicorn->isWaterLayerOn;
    eng::GameObject* place = nullptr;
    if (step == "soap" && !lathered && !wet && soapOnShelf())
        place = soapPos.get();
    else if (step == "shower" && lathered && latherShows())
        place = showerPos.get();
    else if (step == "towel" && wet && !latherShows())
        place = towelPos.get();
    return place ? &place->transform() : nullptr;
}

// With 7 of 10 spots lathered the bar stands at 0.7. An empty list gives 0 instead of dividing by
// zero.
void TubManager::setSoapTaskBar() {
    numberOfBubles = static_cast<float>(countSpots(true));
    soapBarStatus = bubles.empty() ? 0.0f : numberOfBubles / static_cast<float>(bubles.size());
    if (prefs().getInt(GC::isFirstTimeBathTutorialRun, 0) == 1 && numberOfBubles > kHintSpots)
        setShown(fin, true);
    if (fillBar) fillBar->fillAmount = soapBarStatus;
}

// Counts the spots that are not lathered, so 3 lathered out of 10 give 0.7. Unsoaped spots count
// as washed too, which is why the shower lesson starts only after a full soap bar.
void TubManager::setShowerBarStatus() {
    numberOfBubles = static_cast<float>(countSpots(false));
    showerBarStatus = bubles.empty() ? 0.0f : numberOfBubles / static_cast<float>(bubles.size());
    if (fillBar) fillBar->fillAmount = showerBarStatus;
}

// Empties the meter left from the last bath on the first use of a soap or shower. The flag stops
// later pick-ups from wiping what this bath has gained. An EconomyHandler must exist by the first
// call.
void TubManager::deleteValueOfTubScene() {
    if (isValueDeleted) return;
    isValueDeleted = true;
    EconomyHandler& economy = *EconomyHandler::instance;
    economy.SUBTRACT_FROM_TUB_VALUE(economy.GET_SET_TUB_VALUE());
    if (uiManager && uiManager->tubIcon) uiManager->tubIcon->fillAmount = 0.0f;
}

void TubManager::makeAllCollidersActive() {
    for (auto& spot : bubles)
        if (auto* box = spot ? spot->getComponent<eng::BoxCollider2D>() : nullptr)
            box->setEnabled(true);
}

// Decides whether the current tool has finished. The shower is not done while any spot has alpha
// above 0, and the soap is not done while any is below 0.1; both then call removeDirt and stop.
// Otherwise the stars are tried.
void TubManager::checkISAllDirtValueDone(bool isFromShower) {
    prefs().setInt(GC::isFirstTimeLivingRoomTutorialRun, 1);
    // Written before setSoapTaskBar runs below, because that shows fin only when this flag is 1.
    prefs().setInt(GC::isFirstTimeBathTutorialRun, 1);
    auto anySpot = [this](auto test) {
        for (auto& spot : bubles)
            if (spot && test(spot->alpha())) return true;
        return false;
    };
    if (isFromShower) {
        if (waterSplashesOnFace) waterSplashesOnFace->setAlpha(1.0f);
        // Full splashes mean a wet unicorn: the towel works its bar out as 1 minus this value, so
        // it starts empty again.
        if (waterSlpashes) waterSlpashes->fadeValue = 1.0f;
        if (bublesPS) bublesPS->stop();
        if (anySpot([](float a) { return a > 0.0f; })) {
            removeDirt();
            return;
        }
    } else {
        setSoapTaskBar();
        // A spot counts as covered from alpha 0.1 on, so the last one need not have finished
        // fading in.
        if (anySpot([](float a) { return a < 0.1f; })) {
            if (bublesPS) bublesPS->play();
            removeDirt();
            return;
        }
    }
    giveStarsIfAvailable();
}

// The towels can be touched from here on even when the meter is below 1 and no stars are given
// yet.
void TubManager::giveStarsIfAvailable() {
    ActiveTowells();
    if (EconomyHandler::instance->GET_SET_TUB_VALUE() < 1.0f) return;
    for (size_t i = 0; i + 1 < plusSign.size(); ++i) setShown(plusSign[i], true);
    removeDirt();
    if (uiManager)
        uiManager->operationCompletedGiveStars(EconomyHandler::instance->numberOfStarsToAdded,
                                               false);
}

void TubManager::ActiveTowells() {
    for (auto& towel : towells)
        if (towel) towel->raycastTarget = true;
}

void TubManager::sendAllItemInScroll() {
    if (!scrollParent) return;
    eng::Transform& shelf = scrollParent->transform();
    for (auto& item : selectedItems) {
        if (!item) continue;
        // Moves the whole unit, which for a soap is its dish, so the two stay together on the
        // shelf.
        eng::GameObject& unit = item->shelfUnit();
        unit.transform().setParent(&shelf, true);
        // Set after the change of parent, so the unit ends up at scale 1 relative to the shelf.
        unit.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* image = item->getComponent<eng::Image>()) image->raycastTarget = true;
        item->transform().setSiblingIndex(shelf.childCount() - 2);
    }
    adjustPluseStrength();
    // Undoes disableBoxCollider, which switched these off.
    for (auto& box : boxColliders)
        if (box) box->setEnabled(true);
}

// Shows all plus signs behind the items, then hides one for each item, at most three. Two items
// and four signs leave the last two visible.
void TubManager::adjustPluseStrength() {
    for (auto& plus : plusSign) {
        if (!plus) continue;
        plus->setActive(true);
        plus->transform().setAsLastSibling();
    }
    size_t hidden = std::min<size_t>(selectedItems.size(), 3);
    for (size_t i = 0; i < hidden && i < plusSign.size(); ++i) setShown(plusSign[i], false);
}

// Fills the gap at the given child position with the first hidden plus sign. If none is hidden,
// the first sign in the list is moved there instead.
void TubManager::adjustPlusSignOnTable(int chilNumber) {
    for (auto& plus : plusSign) {
        if (plus && !plus->activeSelf()) {
            plus->setActive(true);
            plus->transform().setSiblingIndex(chilNumber);
            return;
        }
    }
    if (!plusSign.empty() && plusSign[0]) plusSign[0]->transform().setSiblingIndex(chilNumber);
}

void TubManager::disableBoxCollider() {
    for (auto& box : boxColliders)
        if (box) box->setEnabled(false);
    // The shop covers the shelf: a hand pointing at it would point at the shop.
    if (uiManager) uiManager->offTutorial();
}

void TubManager::playTowelTutorial() {
    if (uiManager && towelPos) uiManager->ActiveHandPointing(towelPos->transform(), false);
}

// The stored key limits this hint to the first towel pick-up, so later baths go without it.
void TubManager::playUseTowelTutorial() {
    std::string key = GC::towelSubStepKey(GC::SubStep::Bath_Drag);
    if (prefs().getInt(key, 0) != 0) return;
    prefs().setInt(key, 1);
    if (uiManager && towelDrag1 && towelDrag2)
        uiManager->DoOnturotial(towelDrag1->transform(), towelDrag2->transform());
}

void TubManager::offPriviousEffect() {
    if (tubAnimation) tubAnimation->stop();
    for (auto& effect : effectsOfBath) setShown(effect, false);
}

}  // namespace game
