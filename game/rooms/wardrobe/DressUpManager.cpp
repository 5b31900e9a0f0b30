/*
 * Runs a wardrobe visit: restores the stored look on the bars, switches bars, counts applications
 * and points the hand or hint at the next step. Pieces report each application through
 * playAssetSound, and that count drives the camera button, the voices and the first-play lesson.
 * The character number read in startGame is part of the preference keys of pieces and bars, so it
 * has to be set before the bars are refreshed.
 */
#include "game/rooms/wardrobe/DressUpManager.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "game/rooms/wardrobe/Dresses.h"

namespace game {
namespace {

namespace GC = GameConstants;

// Marks the lesson of the wardrobe done, which is the last of the first play.
constexpr int kWardrobeLesson = 6;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

// Null entries are skipped, and an index past the end hides every object.
template <class T>
void showOnly(const std::vector<eng::Ref<T>>& objects, size_t shown) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) objects[i]->setActive(i == shown);
}

// The flag is tested first because an unset index reads as 0, which is itself a long dress.
bool wearsLongDress(int character) {
    return prefs().getInt(GC::wardrobeKey(GC::IsSelectedCharacterDress, character), 0) == 1 &&
           Dresses::isLongDress(
               prefs().getInt(GC::wardrobeKey(GC::selectedCharacterDressIs, character), 0));
}

}  // namespace

void DressUpManager::startGame() {
    // The bars read the selected unicorn's stored look before the base start paints it.
    selectedCharacterNumber =
        prefs().getInt(GC::selectedCharacterNumberIS, GC::defaultCharacterNumber);
    for (const auto& bar : characterSkinAssetManager)
        if (bar) bar->updateAssets();
    // A long dress kept from an earlier visit still leaves no room for pants.
    canPantApplies = !wearsLongDress(selectedCharacterNumber);
    const auto n = static_cast<size_t>(selectedCharacterNumber);
    // A negative stored number turns into a huge size_t and fails the range test, so the cushion
    // keeps its sprite.
    if (cusions && n < cusionSprites.size()) cusions->sprite = cusionSprites[n];
    prefs().setInt(GC::isCharacterSelectionTutorialStart, 1);
    GameManager::startGame();
    invoke([this] { showBuble(); }, kBubbleAfterSeconds, "showBuble");
}

void DressUpManager::startFirstTimeTutorial() {
    if (prefs().getInt(GC::isFirstTimeDressupTutorialRun, 0) != 0 || !uiManager) return;
    if (characterSkinAssetManager.empty() || !characterSkinAssetManager[0]) return;
    const auto& pieces = characterSkinAssetManager[0]->assets;
    if (pieces.empty() || !pieces[0]) return;
    uiManager->ActiveHandPointing(pieces[0]->transform(), false);
}

// An icon number outside the bars is ignored before any sound or change.
void DressUpManager::clickOnSelectionIcons(int selectionNumber) {
    if (selectionNumber < 0 || selectionNumber >= static_cast<int>(bars.size())) return;
    if (uiManager) {
        uiManager->buttonClickSound();
        if (uiManager->hand) uiManager->hand->setActive(false);
    }
    showOnly(bars, static_cast<size_t>(selectionNumber));
    const auto i = static_cast<size_t>(selectionNumber);
    // The bar has been made active above before its slide is played.
    if (i < characterSkinAssetManager.size() && characterSkinAssetManager[i])
        if (eng::Animation* slide = characterSkinAssetManager[i]->animationOfScroll.get())
            slide->play();
}

void DressUpManager::enableGlowOfButtons(int glowNumber) {
    if (glowNumber >= 0) showOnly(glowButtons, static_cast<size_t>(glowNumber));
}

void DressUpManager::playAssetSelectionAudio() {
    if (!assetSelectAudioSource || assetSelectAudioClips.empty()) return;
    const int pick =
        eng::Engine::get().random().range(0, static_cast<int>(assetSelectAudioClips.size()));
    assetSelectAudioSource->clip = assetSelectAudioClips[static_cast<size_t>(pick)];
    assetSelectAudioSource->play();
}

void DressUpManager::playAssetSound() {
    ++dressSelectCounter;
    playAssetSelectionAudio();
    // The test is >=, so each application from the seventh on also plays a voice; the camera
    // button is merely shown again.
    if (dressSelectCounter >= kCameraFromApplication) {
        if (nextCamButton) nextCamButton->setActive(true);
        if (uiManager && uiManager->hand) uiManager->hand->setActive(false);
        if (!characterApplyAssetSounds.empty()) {
            const int pick = eng::Engine::get().random().range(
                0, static_cast<int>(characterApplyAssetSounds.size()));
            if (auto& voice = characterApplyAssetSounds[static_cast<size_t>(pick)]) voice->play();
        }
    }
    // Taken on the first application of the visit only; the delayed offkr acts just when the
    // lesson flag below has been set by then.
    if (dressSelectCounter == 1) {
        if (uiManager && uiManager->hand) uiManager->hand->setActive(false);
        invoke([this] { offkr(); }, kHandBackSeconds, "offkr");
        // The first piece ever put on is the wardrobe's lesson, the last of the first play.
        if (prefs().getInt(GC::isFirstTimeDressupTutorialRun, 0) == 0 && uiManager) {
            lessonRuns_ = true;
            uiManager->setTutorial(kWardrobeLesson);
            uiManager->makeAllButtonInterectable();
        }
    }
}

void DressUpManager::offkr() {
    // Only the first play's hand comes back: it shows where the other bars are.
    if (!lessonRuns_ || !uiManager || selectionIcons.size() < 2 || !selectionIcons[1]) return;
    // Cleared so that the hand comes back once per lesson.
    lessonRuns_ = false;
    uiManager->ActiveHandPointing(selectionIcons[1]->transform(), false);
}

eng::Transform* DressUpManager::hintTarget(const std::string& step) {
    if (step == "camera")
        return nextCamButton && nextCamButton->activeSelf() ? &nextCamButton->transform() : nullptr;
    if (step != "category" || selectionIcons.empty()) return nullptr;
    size_t shown = 0;
    // With nine icons and bar 8 shown, (8 + 1) % 9 gives 0, so the hint wraps to the first icon.
    // With no bar active it counts from 0 and points at icon 1.
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i] && bars[i]->activeSelf()) shown = i;
    const auto& next = selectionIcons[(shown + 1) % selectionIcons.size()];
    return next ? &next->transform() : nullptr;
}

void DressUpManager::refuseAsset(DressUp& asset) {
    if (refuseAudioSource) refuseAudioSource->play();
    // The wobble clip sits on the piece's own object; a piece without an Animation only gets the
    // sound.
    if (auto* motion = asset.getComponent<eng::Animation>()) motion->play(kRefusalClip);
}

void DressUpManager::sendEvents() {
    for (const auto& bar : characterSkinAssetManager)
        if (bar) bar->sendEventOfSelections();
}

void DressUpManager::clickOnNextCameraButton() {
    if (backButton) backButton->setActive(false);
    // Reported before the scene change is asked for, while the bars still hold their selections.
    sendEvents();
    if (uiManager) uiManager->clickOnNextButton(std::string(GC::Photoshoot_SN));
}

}  // namespace game
