/*
 * Takes a bar of soap through pick-up, touches and release, asking at each event whether the
 * room's SoapRules or the TubManager is in charge. In the tub a touch on a lather spot recounts
 * the soap bar, and a full bar either starts the shower lesson or counts one pass for the current
 * hold. The release clears the per-hold flag and sends the soap back, and the callback given to
 * returnToParent decides whether it is used up.
 */
#include "game/rooms/tub/Soap.h"

#include <algorithm>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/BathRoomshower.h"
#include "game/rooms/tub/SoapBubles.h"
#include "game/rooms/tub/SoapRules.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"

namespace game {

namespace GC = GameConstants;

// A soap without a parent stands for its own unit, so callers can move or destroy the result
// without a null check.
eng::GameObject& Soap::shelfUnit() {
    return transform().parent() ? transform().parent()->gameObject() : gameObject();
}

// Null sends the caller down the tub path. That also happens for a marked soap whose room manager
// does not implement SoapRules, so the tub path has to check its own manager too.
SoapRules* Soap::roomRules() const {
    if (!isHandWashScene || !touchManager || !touchManager->gameManager) return nullptr;
    return dynamic_cast<SoapRules*>(touchManager->gameManager.get());
}

void Soap::onPointerDown(eng::PointerEventData& e) {
    if (SoapRules* rules = roomRules()) {
        rules->soapPickedUp(*this);
        pickUp(e);
        return;
    }
    if (TubManager* manager = tubManager()) {
        manager->activeTaskBar();
        manager->setSoapTaskBar();
        manager->deleteValueOfTubScene();
        if (UiManager* hud = manager->uiManager.get()) {
            hud->offTutorial();
            hud->saveBathValues();
            if (hud->tubIcon) hud->activeTrailOnPosition(hud->tubIcon->transform(), 1.0f);
        }
        // Water switches off the collider of each spot it hits, so without this a second soaping
        // would find no washed spot to touch.
        manager->makeAllCollidersActive();
    }
    pickUp(e);
}

void Soap::pickUp(eng::PointerEventData& e) {
    playItemDropSound();
    M_Touch_Drag::onPointerDown(e);
}

void Soap::onCollisionEnter2D(eng::Collision2D& collision) {
    if (SoapRules* rules = roomRules()) {
        rules->soapTouched(*this, collision);
        return;
    }
    TubManager* manager = tubManager();
    if (!manager || !collision.gameObject || !collision.gameObject->getComponent<SoapBubles>())
        return;
    // This recounts soapBarStatus, which the full-pass test below reads, so it has to come first.
    manager->checkISAllDirtValueDone(false);
    if (!manager->isSoapApplied) {
        manager->isSoapApplied = true;
        // The lather is on: the shower is worth a hint now.
        if (manager->defaultShower) manager->defaultShower->showArrowsIfDue();
    }
    // The release does not clear this flag, so each soap raises the meter once however often it is
    // picked up.
    if (!isValuesIncreased) {
        isValuesIncreased = true;
        if (manager->uiManager)
            manager->uiManager->increaseTheValueOfOperatedButton(TubManager::kSoapRaise,
                                                                 OperationType::Shower);
    }
    if (manager->soapBarStatus < TubManager::kFullPass) return;
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    std::string showerLesson = GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::ShowerT);
    // The very first full bar starts the shower lesson instead of counting a pass. This touch
    // returns uncounted, but a later one with the bar still full can count.
    if (prefs.getInt(showerLesson, 0) == 0) {
        prefs.setInt(showerLesson, 1);
        if (manager->defaultShower) manager->defaultShower->isTutorialOn = true;
        if (manager->uiManager && manager->showerPos)
            manager->uiManager->ActiveHandPointing(manager->showerPos->transform(), false);
        return;
    }
    // Many touches with a full bar during one hold add a single pass; letGo clears the flag, so
    // the next hold can add another.
    if (!isSoapApplied) {
        isSoapApplied = true;
        ++soapAttemps;
    }
}

void Soap::onPointerUp(eng::PointerEventData&) {
    if (SoapRules* rules = roomRules())
        rules->soapReleased(*this);
    else if (TubManager* manager = tubManager())
        manager->disableTaskBar();
    letGo();
}

void Soap::letGo() {
    if (soapRubbing) soapRubbing->stop();
    isSoapApplied = false;
    if (isDragable) {
        isMoving = false;
        placeItemOnOriginalPosition();
    }
    removeRigiBodyComponent();
}

void Soap::placeItemOnOriginalPosition() {
    returnToParent([self = eng::Ref<Soap>(this)] {
        if (self) self->destroySoap();
    });
}

// Runs after each return but acts only on a worn-out soap: two passes keep it, three use it up.
// While the shower lesson runs it stays whatever the count.
void Soap::destroySoap() {
    TubManager* manager = tubManager();
    bool lessonRuns = manager && manager->defaultShower && manager->defaultShower->isTutorialOn;
    if (soapAttemps < kPassesPerSoap || isSoapFinished || lessonRuns) return;
    // Set before the item is subtracted, so a second callback cannot take another soap from the
    // stock.
    isSoapFinished = true;
    itemUsed(1);
    if (ps) {
        ps->startColor = {colorOfSoap, colorOfSoap};
        // The last crumbs of the soap burst from the dish it came back to.
        ps->transform().setPosition(transform().position());
        ps->play();
    }
    if (manager) {
        auto& items = manager->selectedItems;
        // The manager walks this list to fill the shelf and to tell whether a soap is left, so the
        // soap must leave it before it is destroyed.
        items.erase(std::remove(items.begin(), items.end(), eng::Ref<TubSceneThings>(this)),
                    items.end());
    }
    eng::Tween::killTweensOf(transform());
    // Destroys the dish together with the soap, or an empty dish would stay on the shelf.
    eng::GameObject::destroy(&shelfUnit());
}

// Each spot touched calls this, so a sound already playing is left to run instead of starting
// over.
void Soap::playSoapRubSound() {
    if (soapRubbing && !soapRubbing->isPlaying()) soapRubbing->play();
}

// Makes one copy per owned soap of this kind; without an economy the count is 0 and the shelf gets
// none.
void Soap::makeClonesOfRemaingItems() {
    int count = EconomyHandler::instance ? EconomyHandler::instance->itemCount(soapNumber) : 0;
    for (int i = 0; i < count; ++i) startMakingCloneOfRemainingTubItems();
}

void Soap::itemBought() {
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->Tub_Item_Name_Number(
            std::string("SOAP_SELECTED_") + std::string(GC::memberName(soapNumber)));
    if (EconomyHandler::instance) EconomyHandler::instance->addItems(soapNumber, 1);
}

void Soap::itemUsed(int numberOfItems) {
    if (EconomyHandler::instance)
        EconomyHandler::instance->subtractItems(soapNumber, numberOfItems);
    TubSceneThings::itemUsed(numberOfItems);
}

}  // namespace game
