/*
 * Paints the selection scene's unicorns and opens the scene in one of two states. startGame reads
 * the stored number, has updateCharacter paint the body parts and strip the clothes, then either
 * plays the row's intro or locks the row for the first visit. Images, sprites and unicorns are
 * matched by list index, which is the character number, so their lists must keep the same order.
 * The stored tutorial key decides which state applies, and it is read again when the delayed hand
 * is due.
 */
#include "game/frontend/selection/CharacterSelectionManager.h"

#include "engine/anim/Animation.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/character/Character.h"
#include "game/core/GameConstants.h"
#include "game/framework/ListEntry.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace GC = GameConstants;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

// Image i takes sprite i; a null image is passed over without shifting the others, and an image
// with no matching sprite keeps what it shows.
void paint(const std::vector<GameManager::ImageRef>& images, const GameManager::Sprites& sprites,
           const char* what) {
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            if (const eng::Sprite* sprite = listEntry(sprites, int(i), what))
                images[i]->sprite = *sprite;
}

// The eye drawn inside each eye background.
void paintEyes(const std::vector<GameManager::ImageRef>& backgrounds,
               const GameManager::Sprites& eyes) {
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        // The eye is looked up as child 0, so a background without children has nothing to paint.
        if (!backgrounds[i] || backgrounds[i]->transform().childCount() == 0) continue;
        auto* eye = backgrounds[i]->transform().child(0)->gameObject().getComponent<eng::Image>();
        const eng::Sprite* sprite = listEntry(eyes, int(i), "default eyes sprites");
        if (eye && sprite) eye->sprite = *sprite;
    }
}

}  // namespace

// Reading in isFirstVisit and writing in CharacterSelection both go through this method, so the
// suffixed key cannot differ between them.
std::string CharacterSelectionManager::tutorialFlagKey() {
    return std::string(GC::isFirstCharacterSelectionTutorialRun) + "00";
}

bool CharacterSelectionManager::isFirstVisit() {
    return prefs().getInt(tutorialFlagKey(), 0) == 0;
}

void CharacterSelectionManager::startGame() {
    selectedCharacterNumber =
        prefs().getInt(GC::selectedCharacterNumberIS, GC::defaultCharacterNumber);
    updateCharacter();
    if (uiManager) uiManager->updateUI();
    if (musicAudioSource) musicAudioSource->play();
    if (scrollToAnimation) {
        eng::GameObject& row = scrollToAnimation->gameObject();
        if (!isFirstVisit()) {
            if (auto* intro = row.getComponent<eng::Animation>()) intro->play();
        } else {
            for (auto& hidden : hideCharacters)
                if (hidden) hidden->setActive(false);
            scrollToAnimation->horizontal = false;
            // Only x is replaced below; the row keeps its own y and z.
            eng::Vec3 at = row.transform().localPosition();
            row.transform().setLocalPosition({kFirstVisitScrollX, at.y, at.z});
        }
    }
    // Scheduled on later visits too; the method itself checks the visit when the delay ends, so a
    // choice made within those 3 s cancels the hand.
    invoke([this] { PLayTutorialOfSelectCharacter(); }, kTutorialDelay,
           "PLayTutorialOfSelectCharacter");
}

void CharacterSelectionManager::updateCharacter() {
    paint(leftFoot, legsSprites, "legs sprites");
    paint(rightFoot, legsSprites, "legs sprites");
    paint(leftArm, armSprites, "arm sprites");
    paint(rightArm, armSprites, "arm sprites");
    paint(leftHand, handSprites, "hand sprites");
    paint(rightHand, handSprites, "hand sprites");
    paint(faceFront, faceSprites, "face sprites");
    paint(faceBack, faceBackSprites, "face back sprites");
    paint(leftBGEye, eyesBGSprites, "eye background sprites");
    paint(rightBGEye, eyesBGSprites, "eye background sprites");
    paintEyes(leftBGEye, defaultEyesSprites);
    paintEyes(rightBGEye, defaultEyesSprites);
    // A unicorn without a horn drawing keeps its horn image as the scene left it.
    for (size_t i = 0; i < horn.size() && i < hornsSprites.size(); ++i) {
        if (!horn[i] || !hornsSprites[i]) continue;
        horn[i]->sprite = hornsSprites[i];
        horn[i]->setEnabled(true);
        // The native size follows the sprite, so it is set after the new horn is in place.
        horn[i]->setNativeSize();
    }
    paint(body, bodySprites, "body sprites");

    for (size_t i = 0; i < characters.size(); ++i) {
        Character* unicorn = characters[i].get();
        if (!unicorn) continue;
        // Each unicorn's own brows sit at its number in the wardrobe's list, which starts again
        // from its first brows when it is shorter than the row.
        if (!eyeBrowsSprites.empty())
            unicorn->assignEyeBrowsToCharacter(eyeBrowsSprites[i % eyeBrowsSprites.size()]);
        unicorn->setNose(int(i));
        unicorn->removeDress();
        unicorn->removePant();
        unicorn->removeWings();
        unicorn->removeShirt();
        unicorn->characterNumber = int(i);
        unicorn->isCharacterSelecterScene = true;
    }
}

void CharacterSelectionManager::PLayTutorialOfSelectCharacter() {
    if (!isFirstVisit() || !uiManager || !uiManager->hand) return;
    const ImageRef* face = listEntry(faceFront, GC::defaultCharacterNumber, "front faces");
    // Two things can be missing: the entry for the default number, and the image that the entry
    // refers to.
    if (!face || !*face) return;
    eng::Transform& target = (*face)->transform();
    uiManager->hand->transform().setParent(&target, true);
    uiManager->ActiveHandPointing(target, false);
}

}  // namespace game
