/*
 * Links the door to the unicorn and supplies the room's tutorial hand, hint and flush.
 * ToiletFillBar calls the pose methods in the course of a visit, and they pass the change on to
 * the selected character if there is one. The first-visit test relies on a preference that the
 * door writes once the visit is under way.
 */
#include "game/rooms/toilet/ToiletManager.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/toilet/ToiletFillBar.h"

namespace game {

namespace GC = GameConstants;

namespace {

// The hand wash in the list of rooms the thinking bubble can show.
constexpr int kHandWashBubble = 10;

}  // namespace

void ToiletManager::startFirstTimeTutorial() {
    const std::string key =
        GC::subStepKey(GC::isFirstTimeToiletTutorialRun, GC::SubStep::DoubleZero);
    if (eng::PreferenceStore::current().getInt(key, 0) != 0) return;
    if (uiManager && gatePosition1)
        uiManager->ActiveHandPointing(gatePosition1->transform(), false);
}

void ToiletManager::showBuble() {
    if (flushToilet) flushToilet->play();
    if (flushBubbles) flushBubbles->play();
    if (eng::PreferenceStore::current().getInt(std::string(GC::isAllTutorialRun), 0) == 1)
        setBubleThings(kHandWashBubble);
}

eng::Transform* ToiletManager::hintTarget(const std::string& step) {
    // A missing door counts as not open, so no hint is given for it.
    const bool doorOpen = door && !door->isDoorClose;
    return step == "door" && doorOpen && gatePosition1 ? &gatePosition1->transform() : nullptr;
}

void ToiletManager::setCharacterAnimToPoo() {
    if (selectedCharacter) selectedCharacter->playPooAnimation();
}

void ToiletManager::setCharacterAnimToIdle() {
    if (selectedCharacter) selectedCharacter->playIdleAnimation();
}

void ToiletManager::playStandingAnimationOfCharacter() {
    // A negative number turns into a huge unsigned one here and fails the range check, so the legs
    // are left as they are and only the pose changes.
    const auto n = static_cast<size_t>(selectedCharacterNumber);
    if (n < legsOfCharacter.size())
        for (const ImageRef& leg : legImages) {
            if (!leg) continue;
            leg->sprite = legsOfCharacter[n];
            // Taken after the new sprite is set, because the standing legs are a different drawing
            // from the seated ones and may differ in size.
            leg->setNativeSize();
        }
    if (selectedCharacter) selectedCharacter->playStandingAnimationOfCharacter();
}

}  // namespace game
