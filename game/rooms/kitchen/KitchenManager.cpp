/*
 * Runs the kitchen from the basket to the stars. startGame picks the first visit or normal play
 * from a saved flag, lets the templates fill selectedItems, then hands that basket to
 * sendNextItemsIfAvailable. That method fills free plates one kind at a time and drops from the
 * basket what now stands on a plate, so it can be called again whenever a plate comes free. The
 * face's dirt, read from DirtOnFace, drives both the task bar and which hint is allowed, while the
 * stars depend on the store's kitchen meter.
 */
#include "game/rooms/kitchen/KitchenManager.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/character/Basket_Character.h"
#include "game/core/EconomyHandler.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Touch.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/DirtOnFace.h"
#include "game/rooms/kitchen/EatingFruits.h"
#include "game/rooms/kitchen/Juice.h"
#include "game/rooms/kitchen/Plate.h"

namespace game {

namespace GC = GameConstants;

namespace {

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

std::string afterTissueKey() {
    return GC::towelSubStepKey(GC::SubStep::After_Tissue);
}

void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// An index past the last child is ignored, so a plate with one child is left alone when child 1 is
// asked for.
void showChild(Plate& plate, int index, bool shown) {
    eng::Transform& t = plate.transform();
    if (index < t.childCount()) t.child(index)->gameObject().setActive(shown);
}

}  // namespace

KitchenManager* KitchenManager::of(const Touch& item) {
    // The cast gives null when the hub's manager belongs to another room, so callers test the
    // result before using it.
    if (!item.touchManager || !item.touchManager->gameManager) return nullptr;
    return dynamic_cast<KitchenManager*>(item.touchManager->gameManager.get());
}

CharacterEating* KitchenManager::eater() const {
    return dynamic_cast<CharacterEating*>(selectedCharacter.get());
}

void KitchenManager::startGame() {
    if (prefs().getInt(afterTissueKey(), 0) == 1) playFruitsSuggestions();
    GameManager::startGame();
    if (basket_Character) {
        basket_Character->updateCharacter(selectedCharacterNumber);
        updateBodyOfBasketCharacter();
    }
    // A flag that was never saved reads as 0 and takes the first-visit branch.
    if (prefs().getInt(std::string(GC::isFirstTimeFeederTutorialRun), 0) != 0) {
        showPlatesForPlay();
    } else {
        // Starts at 1, since plate 0 stays for the first visit.
        for (size_t i = 1; i < plates.size(); ++i)
            if (plates[i]) plates[i]->gameObject().setActive(false);
        Character* unicorn = selectedCharacter.get();
        if (uiManager && feederPos && unicorn && unicorn->mouth)
            uiManager->DoOnturotial(feederPos->transform(), unicorn->mouth->transform());
        setShown(shopButton, false);
    }
    // A copy of the list: the templates append their copies to the basket, never to the list.
    std::vector<eng::Ref<FoodItems>> templates = allItemsOfKitchen;
    for (auto& item : templates)
        if (item) item->makeClonesOfRemaingItems();
    // Has to follow the copies, because an empty basket makes it return at once.
    sendNextItemsIfAvailable();
}

void KitchenManager::showPlatesForPlay() {
    for (auto& plate : plates) {
        if (!plate) continue;
        plate->gameObject().setActive(true);
        if (auto* image = plate->getComponent<eng::Image>()) image->setEnabled(true);
        showChild(*plate, 0, true);
        showChild(*plate, 1, false);
    }
    setShown(shopButton, true);
}

void KitchenManager::updateBodyOfBasketCharacter() {
    // A negative character number becomes a huge index here and fails the size checks below:
    // sprites and lip colour keep their values and the horn is hidden.
    const size_t n = static_cast<size_t>(selectedCharacterNumber);
    auto paint = [n](Images& images, const Sprites& sprites) {
        if (n >= sprites.size()) return;
        for (auto& image : images)
            if (image) image->sprite = sprites[n];
    };
    paint(legBImages, legsSprites);
    paint(armBImages, armSprites);
    paint(handBImages, handSprites);
    paint(faceBImages, faceSprites);
    if (hornBImage) {
        // The horn is also hidden for a character whose entry in hornsSprites is empty, so that
        // list keeps a slot for hornless characters.
        const bool hasHorn = n < hornsSprites.size() && static_cast<bool>(hornsSprites[n]);
        hornBImage->setEnabled(hasHorn);
        if (hasHorn) {
            hornBImage->sprite = hornsSprites[n];
            hornBImage->setNativeSize();
        }
    }
    if (bodyBImage && n < bodySprites.size()) bodyBImage->sprite = bodySprites[n];
    // The three channel lists are read together, so a character missing from one of them keeps the
    // current lip colour.
    if (n < r.size() && n < g.size() && n < b.size()) changeColorOfLips(r[n], g[n], b[n]);
}

void KitchenManager::changeColorOfLips(float rValue, float gValue, float bValue) {
    // Turns 0..255 channels into 0..1: 255 gives 1.0 and 51 gives 0.2. The lip is opaque whatever
    // its colour.
    if (eatingLip) eatingLip->color = {rValue / 255.0f, gValue / 255.0f, bValue / 255.0f, 1.0f};
}

void KitchenManager::setBubleThings(int bubleNumber) {
    // Requests for a bubble are dropped while the unicorn eats; they are not kept for later.
    if (CharacterEating* unicorn = eater(); unicorn && unicorn->isEating) return;
    GameManager::setBubleThings(bubleNumber);
}

void KitchenManager::playFruitsSuggestions() {
    startRoutine(askForFood());
}

eng::Routine KitchenManager::askForFood() {
    // The basket is tested once per round of two 2-second waits, so food that arrives early in a
    // round can leave the bubble cycling for up to 4 seconds more.
    while (selectedItems.empty()) {
        if (bubleForAskingFood && !fruitsIcons.empty()) {
            eng::Transform& bubble = bubleForAskingFood->transform();
            int i = eng::Engine::get().random().range(0, static_cast<int>(fruitsIcons.size()));
            if (bubble.childCount() > 0)
                if (auto* icon = bubble.child(0)->gameObject().getComponent<eng::Image>()) {
                    icon->sprite = fruitsIcons[static_cast<size_t>(i)];
                    icon->setNativeSize();
                }
        }
        setShown(bubleForAskingFood, true);
        co_await eng::waitSeconds(kBubbleSeconds);
        setShown(bubleForAskingFood, false);
        co_await eng::waitSeconds(kBubbleSeconds);
    }
    setShown(bubleForAskingFood, false);
}

// Takes the kind from the first item and offers the plate each basket item that sameKindAs
// accepts, wherever it stands in the basket. The kind is also noted in eatingItemsInList or
// juiceItemsInList, before any item is handed over.
void KitchenManager::layOutKind(Plate& plate, const FoodItems& first) {
    if (auto* food = dynamic_cast<const EatingFruits*>(&first))
        eatingItemsInList = food->eATINGTHINGS;
    if (auto* drink = dynamic_cast<const Juice*>(&first)) juiceItemsInList = drink->juiceThings;
    auto* kind = dynamic_cast<const StockedFood*>(&first);
    if (!kind) return;  // only stocked foods and drinks are laid out
    // The loop walks a copy, so it stays valid whatever giveItemToPlate does to selectedItems.
    std::vector<eng::Ref<FoodItems>> basket = selectedItems;
    for (auto& item : basket)
        if (item && kind->sameKindAs(*item)) plate.giveItemToPlate(item->gameObject());
}

void KitchenManager::sendNextItemsIfAvailable() {
    if (selectedItems.empty()) return;
    for (auto& plate : plates) {
        if (!plate || plate->isAquired) continue;
        if (!selectedItems.empty() && selectedItems.front())
            layOutKind(*plate, *selectedItems.front());
        // Pruning inside the loop is what moves the front of the basket on. With A, A, B and two
        // free plates, the first plate is offered both A; once they stand there they leave the
        // list, B is the front and the second plate gets it. Pruned only after the loop, A would
        // be offered to both plates.
        checkIfItemsAvailableInPLate();
    }
    for (auto& item : selectedItems)
        if (item) item->gameObject().setActive(false);
}

void KitchenManager::checkIfItemsAvailableInPLate() {
    for (auto& plate : plates) {
        if (!plate || !plate->isAquired || !plate->ItemsParent) continue;
        eng::Transform& items = plate->ItemsParent->transform();
        for (int i = 0; i < items.childCount(); ++i) {
            auto* food = items.child(i)->gameObject().getComponent<FoodItems>();
            // Empty refs are removed along with the item found. A child without FoodItems gives a
            // null food, which matches nothing but those empty refs.
            std::erase_if(selectedItems,
                          [food](const eng::Ref<FoodItems>& f) { return !f || f.get() == food; });
        }
    }
}

void KitchenManager::disableAllItemsInBasket() {
    sendNextItemsIfAvailable();
}

void KitchenManager::playTutorialForCleanDirt() {
    // Takes the current tutorial down on each call, before the saved flag decides whether the
    // wiping hand is shown.
    if (uiManager) uiManager->offTutorial();
    const std::string key =
        GC::subStepKey(GC::isFirstTimeFeederTutorialRun, GC::SubStep::Clean_Dirt);
    if (prefs().getInt(key, 0) == 1) return;
    // Saved before the hand is started, so the lesson counts as given even when dirt1 or dirt2 is
    // not set.
    prefs().setInt(key, 1);
    if (uiManager && dirt1 && dirt2)
        uiManager->DoOnturotial(dirt1->transform(), dirt2->transform());
}

void KitchenManager::giveStarsIfAvaialable() {
    EconomyHandler* store = EconomyHandler::instance.get();
    // Below a full 1.0, at 0.9 for instance, neither the plates nor the stars are touched.
    if (!store || store->GET_SET_KITCHEN_VALUE() < 1.0f) return;
    showPlatesForPlay();
    if (uiManager) uiManager->operationCompletedGiveStars(store->numberOfStarsToAdded, false);
}

// Dirt splits the steps in two groups. With fadeValue at 0.3, "tissue" gives the tissue box while
// "food" and "porridge" give null; at 0 it is the other way round. An unknown step gives null.
eng::Transform* KitchenManager::hintTarget(const std::string& step) {
    const bool dirty = dirtOnFace && dirtOnFace->fadeValue > 0.0f;
    if (step == "tissue") return dirty && tissueBox ? &tissueBox->transform() : nullptr;
    if (dirty) return nullptr;
    if (step == "porridge") return spoon ? &spoon->transform() : nullptr;
    if (step != "food") return nullptr;
    // The first active item counts, in plate order and then child order, so hidden items are not
    // pointed at.
    for (auto& plate : plates) {
        if (!plate || !plate->isAquired || !plate->ItemsParent) continue;
        eng::Transform& items = plate->ItemsParent->transform();
        for (int i = 0; i < items.childCount(); ++i)
            if (items.child(i)->gameObject().activeInHierarchy()) return items.child(i);
    }
    return nullptr;
}

void KitchenManager::activeTaskBar() {
    if (fillBar && fillBar->transform().parent())
        fillBar->transform().parent()->gameObject().setActive(true);
}

void KitchenManager::disableTaskBar() {
    if (fillBar && fillBar->transform().parent())
        fillBar->transform().parent()->gameObject().setActive(false);
}

void KitchenManager::fillFeederTaskBar() {
    if (!fillBar) return;
    activeTaskBar();
    eng::Tween::fillAmount(*fillBar, 1.0f, kFeederBarSeconds)
        .onComplete([self = eng::Ref<KitchenManager>(this)] {
            if (!self || !self->fillBar) return;
            self->disableTaskBar();
            // Emptied for the next use, since the tween fills from whatever amount the bar shows
            // when it starts.
            self->fillBar->fillAmount = 0.0f;
        });
}

void KitchenManager::tissuePicked() {
    activeTaskBar();
    setFillBarOfTask();
}

void KitchenManager::setFillBarOfTask() {
    // fadeValue is the dirt still left: at 0.25 the bar stands at 0.75.
    if (fillBar && dirtOnFace) fillBar->fillAmount = 1.0f - dirtOnFace->fadeValue;
}

}  // namespace game
