/*
 * Dresses, poses and voices a unicorn. updateCharacter reads the stored wardrobe for a character
 * number and assigns or removes each piece; the assign methods all go through wear, which colours,
 * shows and pins it. Clicks and the timed randomReaction both lead to characterIsClicked, which
 * picks a laugh or a happy reaction. Mouths, eyelids and happy sounds are picked by index with
 * listEntry, and a null result leaves the current one in place. Poses are integers sent to the
 * animator by setState.
 */
#include "game/character/Character.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/character/PaletteTable.h"
#include "game/character/WardrobeCatalogue.h"
#include "game/core/GameConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/ListEntry.h"

namespace game {
namespace {

namespace GC = GameConstants;

// Mouth numbers (indices into diffrentExp).
constexpr int kSadMouth = 0, kNormalMouth = 1, kOpenMouth = 2, kHungryMouth = 4,
              kTongueOutMouth = 5, kBottleMouth = 6, kStrawMouth = 7, kWeepMouth = 8,
              kSurpriseMouth = 9;

constexpr float kEyeScaleSeconds = 0.3f;
constexpr float kPooEyeScale = 0.7f;
constexpr float kLaughSeconds = 2.0f;
// Whole seconds, both ends included; randomReaction adds 1 to the maximum because range leaves out
// its upper bound.
constexpr int kReactionMinSeconds = 4, kReactionMaxSeconds = 8;
constexpr const char* kBasketCharacterName = "Basket Character";

// One stored wardrobe slot: its keys and the scene manager's list of its sprites.
struct Slot {
    // Both turn into keys of one character through wardrobeKey: flag holds 1 while a piece is
    // worn, index holds its position in the sprite list.
    Literal flag, index;
    // Pointers to members let the one restore function serve different slots: the list is read
    // from the manager it is given, and assign or remove is called on the unicorn it is given.
    GameManager::Sprites GameManager::*sprites;
    void (Character::*assign)(const eng::Sprite&);
    void (Character::*remove)();
    const char* name;
};

// The dress and the shirt stand outside the arrays because updateCharacter handles them itself:
// whether a dress is selected affects what happens to the shirt.
const Slot kDress{GC::IsSelectedCharacterDress, GC::selectedCharacterDressIs,
                  &GameManager::dressSprites,   &Character::assignDressToCharacter,
                  &Character::removeDress,      "dresses"};
const Slot kShirt{GC::IsSelectedCharacterShirt, GC::selectedCharacterShirtIs,
                  &GameManager::shirtSprites,   &Character::assignShirtToCharacter,
                  &Character::removeShirt,      "shirts"};
// Restored in this order after the dress, before the shirt.
const Slot kBeforeShirt[] = {
    {GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, &GameManager::hairsSprites,
     &Character::assignHairsToCharacter, &Character::removeHairs, "hairs"},
    {GC::IsSelectedCharacterAssesories, GC::selectedCharacterAssesoriesIs,
     &GameManager::assesoriesSprites, &Character::assignAssesoriesToCharacter,
     &Character::removeAssesories, "accessories"},
    {GC::IsSelectedCharacterEyeBrows, GC::selectedCharacterEyeBrowsIs,
     &GameManager::eyeBrowsSprites, &Character::assignEyeBrowsToCharacter,
     &Character::removeEyeBrows, "brows"},
    {GC::IsSelectedCharacterEyes, GC::selectedCharacterEyesIs, &GameManager::eyesSprites,
     &Character::assignEyesToCharacter, &Character::removeEyeBalls, "eyes"},
    {GC::IsSelectedCharacterPant, GC::selectedCharacterPantIs, &GameManager::pantSprites,
     &Character::assignPentToCharacter, &Character::removePant, "pants"},
};
// ... and these after the shirt.
const Slot kAfterShirt[] = {
    {GC::IsSelectedCharacterWings, GC::selectedCharacterWingsIs, &GameManager::wingsSprites,
     &Character::assignWingsToCharacter, &Character::removeWings, "wings"},
    {GC::IsSelectedCharacterGlasses, GC::selectedCharacterGlassesIs, &GameManager::glassesSprites,
     &Character::assignGlassesToCharacter, &Character::removeGlasses, "glasses"},
};

// A flag that was never stored reads as 0, so the slot counts as not worn.
bool worn(const Slot& slot, int characterNumber) {
    return eng::PreferenceStore::current().getInt(GC::wardrobeKey(slot.flag, characterNumber), 0) ==
           1;
}

// The stored piece of a worn slot; null (logged) when the index is past the scene's list.
const eng::Sprite* storedPiece(const Slot& slot, const GameManager& manager, int characterNumber) {
    // A worn slot without a stored index falls back to 0, the first sprite of the list.
    int index =
        eng::PreferenceStore::current().getInt(GC::wardrobeKey(slot.index, characterNumber), 0);
    return listEntry(manager.*slot.sprites, index, slot.name);
}

void restore(Character& unicorn, const Slot& slot, const GameManager* manager,
             int characterNumber) {
    // No manager, a slot that is not worn and an index without a sprite all end in remove. For
    // brows and eyes, remove puts the character's own ones back instead of hiding them.
    const eng::Sprite* piece = manager && worn(slot, characterNumber)
                                   ? storedPiece(slot, *manager, characterNumber)
                                   : nullptr;
    if (piece)
        (unicorn.*slot.assign)(*piece);
    else
        (unicorn.*slot.remove)();
}

eng::Random& random() {
    return eng::Engine::get().random();
}

}  // namespace

void Character::wear(const ImageRef& image, const eng::Sprite& sprite) {
    // Pieces that are hair take the unicorn's own mane colours.
    const eng::SpriteAsset* asset = sprite.asset();
    // A drawing whose text still holds "{{" and that was loaded without tokens is loaded again
    // with the current character's palette. One that already has tokens is shown as it is.
    if (asset && asset->tokens.empty() && asset->svgText.find("{{") != std::string::npos) {
        // Loaded once, when the first piece needs colouring, and then shared by all unicorns.
        static const PaletteTable palettes = PaletteTable::load();
        eng::Sprite coloured =
            eng::Sprite::load(sprite.path(), palettes.tokens(currentCharacterNumber()));
        // Passing the address of a local works because show assigns the sprite to the image and
        // does not keep the pointer.
        show(image, &coloured);
    } else {
        show(image, &sprite);
    }
    const WardrobeCatalogue::Placement* place = WardrobeCatalogue::placementOf(sprite.path());
    eng::Transform* parent = image ? image->transform().parent() : nullptr;
    // Without a catalogue entry or a parent, the piece keeps its present position and pivot.
    if (!place || !parent) return;
    // The catalogue pins each piece to a point of the unicorn; the left copy of a mirrored
    // piece is pinned to the mirrored point.
    eng::Transform& piece = image->transform();
    // Opposite signs of the x scales mean the piece is flipped relative to the unicorn.
    // Multiplying by the unicorn's own scale keeps the test right when the whole unicorn is
    // flipped: a left eye gives -1 * 1 = -1, and under a flipped unicorn 1 * -1 = -1 too. A pin at
    // x = 30 then becomes -30.
    bool mirrored = piece.lossyScale().x * transform().lossyScale().x < 0.0f;
    eng::Vec3 pin{mirrored ? -place->pinnedAt.x : place->pinnedAt.x, place->pinnedAt.y, 0.0f};
    // The pin is given in the unicorn's space while setLocalPosition needs the space of the
    // piece's parent, so it is converted through world space. The piece keeps its own z.
    eng::Vec3 local = parent->inverseTransformPoint(transform().transformPoint(pin));
    piece.setLocalPosition({local.x, local.y, piece.localPosition().z});
    image->pivot = place->pivot;
}

// Turns the image's object on, with a new sprite if one is given; a null sprite keeps the one it
// has.
void Character::show(const ImageRef& image, const eng::Sprite* sprite) {
    if (!image) return;
    // A piece whose drawing has not landed yet (logged by the sprite) stays off the unicorn
    // rather than showing the placeholder on its face.
    if (sprite && sprite->asset() && sprite->asset()->missing) {
        image->sprite = *sprite;
        hide(image);
        return;
    }
    if (sprite) {
        image->sprite = *sprite;
        image->setNativeSize();
    }
    image->gameObject().setActive(true);
}

void Character::hide(const ImageRef& image) {
    if (image) image->gameObject().setActive(false);
}

void Character::updateCharacter(int number) {
    const GameManager* manager = gameManager.get();
    // The dress comes before the shirt because assigning either one sets the shirt's sibling
    // index, to 4 for a dress and 3 for a shirt. With both stored, the shirt's index is the one
    // that stays.
    if (manager && worn(kDress, number) && storedPiece(kDress, *manager, number)) {
        isDressSelected = true;
        assignDressToCharacter(*storedPiece(kDress, *manager, number));
    } else {
        removeDress();
    }
    for (const Slot& slot : kBeforeShirt) restore(*this, slot, manager, number);
    const eng::Sprite* shirtPiece =
        manager && worn(kShirt, number) ? storedPiece(kShirt, *manager, number) : nullptr;
    if (shirtPiece)
        assignShirtToCharacter(*shirtPiece);
    else if (!isDressSelected)
        removeShirt();
    for (const Slot& slot : kAfterShirt) restore(*this, slot, manager, number);
    setNose(number);
}

void Character::onPointerClick(eng::PointerEventData&) {
    eng::Scene* scene = eng::Engine::get().scenes().activeScene();
    // Only real clicks are ignored in the selection scene; randomReaction calls characterIsClicked
    // directly and does not pass this check.
    if (scene && GC::character_Selection_SN == scene->name()) return;
    characterIsClicked();
}

void Character::characterIsClicked() {
    // The upper bound is left out, so this draws 1, 2 or 3 and the unicorn laughs about one time
    // in three.
    if (random().range(1, 4) == 1) {
        playLaughingAnimation();
        // Laughing sets an animator state and leaves it set, so this delayed call brings the
        // unicorn back to idle after 2 seconds.
        invoke([this] { changeAnimToIdleState(); }, kLaughSeconds, "changeAnimToIdleState");
        return;
    }
    // Drawn before the sound, which uses the number as its clip index. playHappyAnimation draws
    // again for the mouth.
    currentExpressionNumber = randomExpression();
    playHappySoundOfCharacter();
    playHappyAnimation();
}

int Character::randomExpression() const {
    // The range comes from the number of happy sounds, yet the result also picks a mouth from
    // diffrentExp. Where that list has no such entry, the mouth stays as it is.
    return random().range(0, static_cast<int>(audioClips.size()));
}

int Character::currentCharacterNumber() const {
    // In the selection scene, or without a manager, a unicorn goes by its own characterNumber;
    // elsewhere it takes the number of the selected character.
    if (isCharacterSelecterScene || !gameManager) return characterNumber;
    return gameManager->selectedCharacterNumber;
}

// All poses share one animator parameter, so a later call replaces the earlier pose. Without an
// animator nothing happens.
void Character::setState(int animationId) {
    if (characterAnimator)
        characterAnimator->setInteger(std::string(GC::characterState), animationId);
}

// Wardrobe -------------------------------------------------------------------------------------

void Character::assignDressToCharacter(const eng::Sprite& dressSprite) {
    if (shirt) shirt->transform().setSiblingIndex(4);
    wear(dress, dressSprite);
}

void Character::removeDress() {
    hide(dress);
}

void Character::assignShirtToCharacter(const eng::Sprite& shirtSprite) {
    if (shirt) shirt->transform().setSiblingIndex(3);
    wear(shirt, shirtSprite);
}

void Character::removeShirt() {
    hide(shirt);
}

void Character::assignPentToCharacter(const eng::Sprite& pentSprite) {
    wear(pent, pentSprite);
}

void Character::removePant() {
    hide(pent);
}

void Character::assignGlassesToCharacter(const eng::Sprite& glassesSprite) {
    wear(glasses, glassesSprite);
}

void Character::removeGlasses() {
    hide(glasses);
}

void Character::assignAssesoriesToCharacter(const eng::Sprite& assesoriesSprite) {
    wear(assesories, assesoriesSprite);
}

void Character::removeAssesories() {
    hide(assesories);
}

void Character::assignHairsToCharacter(const eng::Sprite& hairsSprite) {
    wear(hairs, hairsSprite);
}

void Character::removeHairs() {
    hide(hairs);
}

void Character::assignWingsToCharacter(const eng::Sprite& wingsSprite) {
    // Each wing gets the same sprite; wear finds out which copy is mirrored and pins it on the
    // other side. Brows and eyes work the same way.
    for (auto& wing : wings) wear(wing, wingsSprite);
}

void Character::removeWings() {
    for (auto& wing : wings) hide(wing);
}

void Character::assignEyeBrowsToCharacter(const eng::Sprite& eyeBrowsSprite) {
    for (auto& brow : eyeBrows) wear(brow, eyeBrowsSprite);
}

// Hides nothing, unlike most remove methods: it puts the selected character's own brows back, so
// the face is not left without any.
void Character::removeEyeBrows() {
    if (!gameManager) return;
    const auto& brows = gameManager->eyeBrowsSprites;
    if (brows.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no brows to put back on the unicorn");
        return;
    }
    // Each character's own brows sit at its number in the wardrobe's list; a list shorter than
    // the characters starts again from its first brows, so brows never disappear.
    int n = gameManager->selectedCharacterNumber;
    int size = static_cast<int>(brows.size());
    // In C++ the remainder of a negative number is negative or zero, so size is added and the
    // remainder taken again. With 5 brows, n = 7 gives 2 and n = -1 gives (-1 + 5) % 5 = 4.
    assignEyeBrowsToCharacter(brows[static_cast<size_t>(((n % size) + size) % size)]);
}

void Character::assignEyesToCharacter(const eng::Sprite& eyesSprite) {
    for (auto& eye : eyes) wear(eye, eyesSprite);
}

void Character::removeEyeBalls() {
    if (!gameManager) return;
    // There is no wrapping here, unlike the brows: a number without an entry leaves the present
    // eyes on.
    if (const eng::Sprite* own = listEntry(gameManager->defaultEyesSprites,
                                           gameManager->selectedCharacterNumber, "eye sprites"))
        assignEyesToCharacter(*own);
}

void Character::setNose(int number) {
    if (nose)
        if (const eng::Sprite* sprite = listEntry(noseSprites, number, "nose sprites"))
            nose->sprite = *sprite;
    // Besides the nose, this call sets the unicorn reacting by itself. The exception is made by
    // object name, so renaming the basket unicorn's object would start its reactions too.
    if (gameObject().name() != kBasketCharacterName) startRoutine(randomReaction());
}

eng::Routine Character::randomReaction() {
    for (;;) {
        // Waiting comes first, so the first reaction is 4 to 8 seconds after the start. co_await
        // hands control back to the engine between reactions, which is what lets the loop run
        // without end.
        co_await eng::waitSeconds(
            float(random().range(kReactionMinSeconds, kReactionMaxSeconds + 1)));
        characterIsClicked();
    }
}

// Mouths --------------------------------------------------------------------------------------

void Character::setMouthOfCharacter(int Expressionnumber) {
    if (!mouth) return;
    // An index without a sprite keeps the current mouth. The size is reset along with the sprite,
    // so a mouth is not stretched to the size of the one before it.
    if (const eng::Sprite* sprite = listEntry(diffrentExp, Expressionnumber, "mouth sprites")) {
        mouth->sprite = *sprite;
        mouth->setNativeSize();
    }
}

void Character::setNormalMouth() {
    setMouthOfCharacter(kNormalMouth);
}
void Character::setSurpriseMouth() {
    setMouthOfCharacter(kSurpriseMouth);
}
void Character::setDrinkBottle1Mouth() {
    setMouthOfCharacter(kBottleMouth);
}
void Character::setDrinkBottle2Mouth() {
    setMouthOfCharacter(kStrawMouth);
}
void Character::tongueOutMouth() {
    setMouthOfCharacter(kTongueOutMouth);
}
void Character::setFeelHungerMouth() {
    setMouthOfCharacter(kHungryMouth);
}
void Character::setOpenMouth() {
    setMouthOfCharacter(kOpenMouth);
}
void Character::setPooMouth() {
    setMouthOfCharacter(kWeepMouth);
}
void Character::changeWeepExpression() {
    setMouthOfCharacter(kWeepMouth);
}
void Character::changeSadExpression() {
    setMouthOfCharacter(kSadMouth);
}
void Character::changeRandomExpression() {
    // Shows the number drawn last and draws none itself, so currentExpressionNumber has to be set
    // beforehand.
    setMouthOfCharacter(currentExpressionNumber);
}

// Eyelids -------------------------------------------------------------------------------------

void Character::setEyeSheds(const eng::Sprite* left, const eng::Sprite* right) {
    for (size_t i = 0; i < eyeSheds.size() && i < 2; ++i) {
        const eng::Sprite* sprite = i == 0 ? left : right;
        if (sprite && eyeSheds[i]) eyeSheds[i]->sprite = *sprite;
    }
}

void Character::setBaseEyeShed() {
    const eng::Sprite* base = listEntry(baseEyeSheds, currentCharacterNumber(), "eyelid sprites");
    setEyeSheds(base, base);
}

void Character::setEmptyEyeShed() {
    // One empty sprite serves every character, so no lookup by number is needed.
    setEyeSheds(&emptyEyeSheds, &emptyEyeSheds);
}

void Character::setFullEyeShed() {
    const eng::Sprite* full = listEntry(fullEyeSheds, currentCharacterNumber(), "closed eyelids");
    setEyeSheds(full, full);
}

void Character::setBaseLeftEyeShed() {
    setEyeSheds(listEntry(baseEyeSheds, currentCharacterNumber(), "eyelid sprites"), nullptr);
}

void Character::setLeftFullEyeShed() {
    setEyeSheds(listEntry(fullEyeSheds, currentCharacterNumber(), "closed eyelids"), nullptr);
}

void Character::setBaseRightEyeShed() {
    setEyeSheds(nullptr, listEntry(baseEyeSheds, currentCharacterNumber(), "eyelid sprites"));
}

void Character::setRightFullEyeShed() {
    setEyeSheds(nullptr, listEntry(fullEyeSheds, currentCharacterNumber(), "closed eyelids"));
}

void Character::setPainEyes() {
    const eng::Sprite* pain = listEntry(painEyes, currentCharacterNumber(), "pain eyelids");
    setEyeSheds(pain, pain);
}

// Animations ----------------------------------------------------------------------------------

void Character::playIdleAnimation() {
    if (eyes.size() > 1 && eyes[1])
        eng::Tween::scale(eyes[1]->transform(), {1, 1, 1}, kEyeScaleSeconds);
    // Eye 0 is the mirrored copy: its x scale has to stay negative, or the tween would turn it
    // round to face like eye 1.
    if (!eyes.empty() && eyes[0])
        eng::Tween::scale(eyes[0]->transform(), {-1, 1, 1}, kEyeScaleSeconds);
    setNormalMouth();
    setState(GC::IdleAnim);
}

// Shrinks the eyes to 0.7, with eye 0 going to (-0.7, 0.7, 0.7) to stay mirrored.
// playIdleAnimation scales them back; changeAnimToIdleState sets only the pose and leaves the eye
// scale alone.
void Character::playPooAnimation() {
    const float s = kPooEyeScale;
    if (eyes.size() > 1 && eyes[1])
        eng::Tween::scale(eyes[1]->transform(), {s, s, s}, kEyeScaleSeconds);
    if (!eyes.empty() && eyes[0])
        eng::Tween::scale(eyes[0]->transform(), {-s, s, s}, kEyeScaleSeconds);
    setMouthOfCharacter(kWeepMouth);
    setState(GC::PooAnim);
}

void Character::playHappyAnimation() {
    currentExpressionNumber = randomExpression();
    changeRandomExpression();
    offTears();
    // A unicorn whose room panel is hidden keeps its pose; one at the top of the scene has
    // nothing above it that could hide it.
    eng::Transform* parent = transform().parent();
    eng::Transform* grandparent = parent ? parent->parent() : nullptr;
    // By now the mouth has changed and the tears have stopped, so a hidden panel skips only the
    // new pose.
    if (grandparent && !grandparent->gameObject().activeInHierarchy()) return;
    playRandomStateOf(happyAnimation, "happy animations");
}

// Picks one of the given animator states, each index being equally open to the draw. The empty
// list is caught first because there would be no element to index; what only names the list in the
// log.
void Character::playRandomStateOf(const std::vector<int>& ids, const char* what) {
    if (ids.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the unicorn has no %s", what);
        return;
    }
    setState(ids[static_cast<size_t>(random().range(0, static_cast<int>(ids.size())))]);
}

void Character::playEatingAnimation() {
    playRandomStateOf(eatingAnimation, "eating animations");
}

void Character::playBathAnimation() {
    playRandomStateOf(bathAnimation, "bath animations");
}

void Character::playEating2Animation() {
    setState(GC::Eating2Anim);
}

// Stops the tears before posing, as the changes to idle, sad and medical do. Tears meant to go
// with such a pose must be started after it with playWeepingParticles.
void Character::playSpecificAnimation(int animationNumber) {
    offTears();
    setState(animationNumber);
}

void Character::changeAnimToIdleState() {
    offTears();
    setState(GC::IdleAnim);
}

void Character::changeAnimToSadState() {
    offTears();
    setState(GC::playChSadAnim);
}

void Character::changeAnimToMedicalState() {
    offTears();
    setState(GC::playMedicalAnim);
}

void Character::changeAnimToLeftEyeDroppState() {
    setState(GC::playLeftEyeDropAnim);
}

void Character::changeAnimToRightEyeDroppState() {
    setState(GC::playRightEyeDropAnim);
}

// Laughing and weeping use the same animator state, playFeelPainAnim; the mouth, and here the
// sound, tell them apart.
void Character::playLaughingAnimation() {
    playLaughingSound();
    setMouthOfCharacter(kOpenMouth);
    setState(GC::playFeelPainAnim);
}

void Character::playWeepingAnimation() {
    setMouthOfCharacter(kWeepMouth);
    setState(GC::playFeelPainAnim);
}

void Character::playStandingAnimationOfCharacter() {
    setNormalMouth();
    setState(GC::playStandingAnim);
}

void Character::playWeepingParticles() {
    for (auto& tears : weepingParticles)
        if (tears) tears->play();
}

void Character::offTears() {
    for (auto& tears : weepingParticles)
        if (tears) tears->stop();
}

// Sounds --------------------------------------------------------------------------------------

void Character::playHappySoundOfCharacter() {
    // Happy sounds and laughs share this one source, so each sets its own clip before it plays.
    if (!audioSource) return;
    if (const eng::AudioClip* clip =
            listEntry(audioClips, currentExpressionNumber, "happy sounds")) {
        audioSource->clip = *clip;
        audioSource->play();
    }
}

void Character::playLaughingSound() {
    // An empty list has to be ruled out before the draw, since the result is used as an index
    // without a further check.
    if (!audioSource || lauhgingClips.empty()) return;
    audioSource->clip = lauhgingClips[static_cast<size_t>(
        random().range(0, static_cast<int>(lauhgingClips.size())))];
    audioSource->play();
}

}  // namespace game
