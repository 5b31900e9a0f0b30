/*
 * Turns a tap on one unicorn into the child's stored choice. start unlocks the unicorn, and a tap
 * then writes the preferences, stops the tutorial, plays a sound and an animation, and asks the
 * UiManager to go on to the living room. The buttons share the manager's isCharacterSelected, so
 * the first accepted tap shuts out the rest.
 */
#include "game/frontend/selection/CharacterSelection.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/ListEntry.h"
#include "game/framework/UiManager.h"
#include "game/frontend/selection/CharacterSelectionManager.h"

namespace game {

namespace GC = GameConstants;

void CharacterSelection::start() {
    if (!isUnlocked) watchVideoGiveReward();
}

void CharacterSelection::clickOnSelectCharacter() {
    CharacterSelectionManager* manager = characterSelectionManager.get();
    if (!isUnlocked || !manager || manager->isCharacterSelected) return;
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    prefs.setInt(std::string(GC::isCharacterSelectedForFirstTime), 1);
    // With this key at 1 isFirstVisit turns false, so a pointing hand still waiting for its delay
    // does not appear after the choice.
    prefs.setInt(CharacterSelectionManager::tutorialFlagKey(), 1);
    if (manager->uiManager) manager->uiManager->offTutorial();
    // Set before the sound and the scene change, so a tap on another unicorn while they run finds
    // the scene already decided.
    manager->isCharacterSelected = true;
    if (manager->soundSourceOfChar && !manager->randomSounds.empty()) {
        int pick = eng::Engine::get().random().range(0, int(manager->randomSounds.size()));
        manager->soundSourceOfChar->playOneShot(manager->randomSounds[size_t(pick)]);
    }
    prefs.setInt(std::string(GC::selectedCharacterNumberIS), characterNumber);
    manager->selectedCharacterNumber = characterNumber;
    if (const auto* unicorn = listEntry(manager->characters, characterNumber, "characters"))
        if (*unicorn) (*unicorn)->playHappyAnimation();
    CharacterSelected_ChangeScene();
    if (VelvetmaneGameEvents::instace)
        VelvetmaneGameEvents::instace->characterSelectionCharacterUseName(
            "SELECTED_CHARACTER_NUMBER_" + std::to_string(characterNumber));
}

void CharacterSelection::CharacterSelected_ChangeScene() {
    if (characterSelectionManager && characterSelectionManager->uiManager)
        characterSelectionManager->uiManager->clickOnNextButton(std::string(GC::Living_Room_SN));
}

void CharacterSelection::watchVideoGiveReward() {
    isUnlocked = true;
    if (watchVideo) watchVideo->setActive(false);
}

}  // namespace game
