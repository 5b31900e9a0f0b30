/*
 * Picks one of the three room buttons and leads the child to it. The choice comes from the stored
 * lesson flags while a lesson is open, and from the HUD's need icons afterwards. Lighting the
 * button then enables it, starts its highlight, moves the sparkles and the hand to it and holds
 * the row still. The lit button is remembered so that a later hint can point at the same place.
 */
#include "game/rooms/washroom/BathManager.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace GC = GameConstants;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

bool done(const std::string& key) {
    return prefs().getInt(key, 0) != 0;
}

// A missing icon reads as full, so with no HUD all three rooms tie at 1 and the hand wash is
// chosen.
float fillOf(const eng::Ref<eng::Image>& icon) {
    return icon ? icon->fillAmount : 1.0f;
}

}  // namespace

void BathManager::startFirstTimeTutorial() {
    lightButton(chooseButton());
}

BathManager::Room BathManager::chooseButton() {
    if (!done(std::string(GC::isFirstTimeBathTutorialRun))) return TubButton;
    if (!done(GC::subStepKey(GC::isFirstTimeToiletTutorialRun, GC::SubStep::ToiletPos))) {
        scrollToFarEnd();
        return ToiletButton;
    }
    if (!done(GC::subStepKey(GC::isFirstTimeHandWashTutorialRun, GC::SubStep::BAison_IN_BAth))) {
        // This branch scrolls the row itself, so the HUD's request is cleared before lightButton
        // looks for it.
        prefs().setInt(std::string(GC::bathButtonClicked), 0);
        scrollToFarEnd();
        return HandWashButton;
    }
    // Every lesson is done: the child may go anywhere, and is shown the neediest room.
    for (auto& button : buttons)
        if (button) button->setInteractable(true);
    invoke([this] { showBuble(); }, kBubbleDelay, "showBuble");
    const UiManager* hud = uiManager.get();
    const float tub = hud ? fillOf(hud->tubIcon) : 1.0f;
    const float toilet = hud ? fillOf(hud->toiletIcon) : 1.0f;
    const float handWash = hud ? fillOf(hud->handWashIcon) : 1.0f;
    // Fills of 0.2 tub, 0.5 toilet and 0.7 hand wash light the tub, and the row is not scrolled.
    if (tub < toilet && tub < handWash) return TubButton;
    scrollToFarEnd();
    if (toilet < tub && toilet < handWash) return ToiletButton;
    return HandWashButton;  // the lowest, or a tie
}

void BathManager::lightButton(Room target) {
    // The HUD's toilet button asks for the row's far end; the tub, at its near end, keeps it
    // in sight instead.
    if (prefs().getInt(std::string(GC::bathButtonClicked), 0) == 1) {
        if (target != TubButton) scrollToFarEnd();
        // Cleared even when the tub is the target, so one HUD tap is used up by one visit.
        prefs().setInt(std::string(GC::bathButtonClicked), 0);
    }
    eng::Button* button = buttons[target].get();
    lit_ = button;
    if (button) button->setInteractable(true);
    if (objectAnimations[target]) objectAnimations[target]->play();
    if (p1) {
        // The sparkles ride on the button, wherever the row scrolls it.
        if (button) {
            p1->transform().setParent(&button->transform(), false);
            p1->transform().setLocalPosition({});
        }
        // The scene builds the sparkles inactive, so their object is switched on before they play.
        p1->gameObject().setActive(true);
        p1->play();
    }
    if (uiManager && button) uiManager->ActiveHandPointing(button->transform(), false);
    if (scrolr)
        if (auto* scroll = scrolr->getComponent<eng::ScrollRect>()) scroll->setEnabled(false);
}

// Null for any step but "room", and also before a button has been lit.
eng::Transform* BathManager::hintTarget(const std::string& step) {
    return step == "room" && lit_ ? &lit_->transform() : nullptr;
}

void BathManager::scrollToFarEnd() {
    if (scrollValue) scrollValue->setValue(1.0f);
}

void BathManager::setCharacterAnimToPoo() {
    if (selectedCharacter) selectedCharacter->playPooAnimation();
}

void BathManager::setCharacterAnimToIdle() {
    if (selectedCharacter) selectedCharacter->playIdleAnimation();
}

}  // namespace game
