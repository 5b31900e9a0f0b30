/*
 * Sets a room up and then leaves three kinds of routine running on timers. startGame() paints the
 * unicorn and updates the HUD before dirtCheck() begins to watch the tub icon; once that is low,
 * startValueOfDirtHigh() starts the dirt fade and the bees routine, which runs until removeDirt()
 * lowers isColorOfBeeFadeIn. thinkingBubble(), started by showBuble(), draws a room index from
 * bubbleCandidates() and passes it to setBubleThings(). That index also selects the scene name,
 * the bubble icon and the reaction, so their orders must agree.
 */
#include "game/framework/GameManager.h"

#include <SDL.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/character/Character.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/HoldersManager.h"
#include "game/framework/ListEntry.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

namespace GC = GameConstants;

constexpr float kTutorialDelay = 1.0f;
// Dirt shows once the tub icon has drained below this; the bubble suggests a need below it.
constexpr float kLowNeed = 0.3f;
constexpr float kDirtCheckSeconds = 2.0f;
constexpr float kDirtFadeOutSeconds = 0.5f;
// Added once a second, so a climb from 0 to 1 takes about 25 seconds.
constexpr float kBeesStep = 0.04f;
constexpr float kBeesSoundFrom = 0.5f;
constexpr float kBeesVolume = 0.3f;
// The rooms without a need always stand at this level, so the bubble offers them too.
constexpr float kRoomWithoutNeed = 0.2f;
constexpr int kRoomsWithoutNeed = 3;
constexpr float kBubbleShownSeconds = 5.0f;
constexpr int kBubblePauseMin = 7, kBubblePauseMax = 14;
constexpr float kBubbleRedrawSeconds = 0.05f;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

bool allTutorialsRun() {
    return prefs().getInt(GC::isAllTutorialRun, 0) == 1;
}

// Without a sprite the images keep what they show, so a gap in a sprite list doesn't blank a body
// part.
void paint(const std::vector<GameManager::ImageRef>& images, const eng::Sprite* sprite) {
    if (!sprite) return;
    for (auto& image : images)
        if (image) image->sprite = *sprite;
}

}  // namespace

// Killing comes first, since the other way round it would also stop tweens begun during
// startGame().
void GameManager::start() {
    eng::Tween::killAll();
    startGame();
}

// Does nothing here; a room with a tutorial overrides it, and the delayed call in startGame()
// reaches the override.
void GameManager::startFirstTimeTutorial() {}

void GameManager::startGame() {
    eng::Input::setMultiTouchEnabled(false);
    selectedCharacterNumber =
        prefs().getInt(GC::selectedCharacterNumberIS, GC::defaultCharacterNumber);
    // Painting the body sets the dirt to alpha 0, so it has to come before dirtCheck(), which may
    // raise the dirt again.
    updateCharacter();
    if (uiManager) uiManager->updateUI();
    invoke([this] { startFirstTimeTutorial(); }, kTutorialDelay, "startFirstTimeTutorial");
    if (allTutorialsRun()) startRoutine(dirtCheck());
    if (musicAudioSource) musicAudioSource->play();
}

// Calls add up: each one starts a further routine, and none of them ends the earlier ones.
void GameManager::showBuble() {
    if (allTutorialsRun()) startRoutine(thinkingBubble());
}

void GameManager::changeCharacter(int choosedCharacter) {
    // Stored as well as kept in the field, because startGame() reads the number from the
    // preferences in the next room.
    prefs().setInt(GC::selectedCharacterNumberIS, choosedCharacter);
    selectedCharacterNumber = choosedCharacter;
    updateCharacter();
}

// Like the other forwarding methods, it does nothing in a scene without a unicorn.
void GameManager::assignDressToCharacter(const eng::Sprite& dress) {
    if (selectedCharacter) selectedCharacter->assignDressToCharacter(dress);
}

void GameManager::assignPentToCharacter(const eng::Sprite& pent) {
    if (selectedCharacter) selectedCharacter->assignPentToCharacter(pent);
}

void GameManager::assignShirtToCharacter(const eng::Sprite& shirt) {
    if (selectedCharacter) selectedCharacter->assignShirtToCharacter(shirt);
}

void GameManager::playEatingAnimation() {
    if (selectedCharacter) selectedCharacter->playEatingAnimation();
}

void GameManager::playIdleAnimation() {
    if (selectedCharacter) selectedCharacter->playIdleAnimation();
}

// Fades the spots only. The bees and their sound go on until removeDirt().
void GameManager::removeDirtOnHandWash() {
    fadeDirtOut();
}

void GameManager::setBubleThings(int bubleNumber) {
    // Read afresh on each call, before the index is checked; with no active scene the last name
    // stays.
    if (eng::Scene* scene = eng::Engine::get().scenes().activeScene())
        nameOfSceneToLoad = scene->name();
    if (bubleNumber < 0 || bubleNumber >= static_cast<int>(GC::all_Scene_Names.size())) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the thinking bubble knows no room %d",
                    bubleNumber);
        return;
    }
    const Literal room = GC::all_Scene_Names[static_cast<size_t>(bubleNumber)];
    // Suggesting the room the player is in would be pointless, so the bubble and moveToNextScene
    // stay as they were.
    if (room == nameOfSceneToLoad) return;
    Character* unicorn = selectedCharacter.get();
    if (unicorn && unicorn->buble) {
        eng::Transform& bubble = unicorn->buble->transform();
        // The icon is expected as the bubble's first child. Without a child or an image there, the
        // bubble still opens with its picture unchanged.
        eng::Image* icon = bubble.childCount() > 0
                               ? bubble.child(0)->gameObject().getComponent<eng::Image>()
                               : nullptr;
        const eng::Sprite* sprite =
            uiManager ? listEntry(uiManager->allBubleIcons, bubleNumber, "bubble icons") : nullptr;
        if (icon && sprite) {
            icon->sprite = *sprite;
            icon->setNativeSize();
        }
        unicorn->buble->setActive(true);
    }
    // Set before the unicorn is checked, so the suggestion is recorded even when nobody can show
    // it.
    moveToNextScene = std::string(room);
    if (!unicorn) return;
    // The cases follow the order of bubbleCandidates(): tub, sleep, toilet, kitchen, play area,
    // medical. Higher indexes are rooms without a need and get a bubble but no reaction.
    switch (bubleNumber) {
        case 0:
            unicorn->playBathAnimation();
            break;
        case 1:
            unicorn->playSpecificAnimation(GC::SnoozeAnim);
            break;
        case 2:
            unicorn->playSpecificAnimation(GC::playFeelToiletAnim);
            break;
        case 3:
            unicorn->playSpecificAnimation(GC::playFeelEatingAnim);
            break;
        case 4:
            unicorn->playHappyAnimation();
            break;
        case 5:
            unicorn->playSpecificAnimation(GC::playFeelMedical);
            break;
        default:
            break;
    }
}

void GameManager::updateCharacter() {
    if (!selectedCharacter) return;
    // The body goes first because it resets the eyes to the character's default ones; run last, it
    // would cover eyes restored from the stored look.
    updateBodyOfCharacter();
    selectedCharacter->updateCharacter(selectedCharacterNumber);
}

void GameManager::updateBodyOfCharacter() {
    const int n = selectedCharacterNumber;
    for (auto& spot : dirt)
        if (spot) spot->setAlpha(0.0f);
    paint(legImages, listEntry(legsSprites, n, "leg sprites"));
    paint(armImages, listEntry(armSprites, n, "arm sprites"));
    paint(handImages, listEntry(handSprites, n, "hand sprites"));
    paint(faceImages, listEntry(faceSprites, n, "face sprites"));
    const eng::Sprite* eyeBackground = listEntry(eyesBGSprites, n, "eye background sprites");
    const eng::Sprite* ownEyes = listEntry(defaultEyesSprites, n, "eye sprites");
    for (auto& background : eyesBGImages) {
        if (!background) continue;
        if (eyeBackground) background->sprite = *eyeBackground;
        // The eye itself is the first child of its background image.
        eng::Transform& t = background->transform();
        if (ownEyes && t.childCount() > 0)
            if (auto* eye = t.child(0)->gameObject().getComponent<eng::Image>())
                eye->sprite = *ownEyes;
    }
    if (hornImage) {
        const eng::Sprite* horn = listEntry(hornsSprites, n, "horn sprites");
        // An entry may exist and still hold no sprite, which means a character without a horn. The
        // other branch must switch the object on again, since the previous character may have
        // hidden it.
        if (horn && *horn) {
            hornImage->sprite = *horn;
            hornImage->setNativeSize();
            hornImage->gameObject().setActive(true);
        } else {
            hornImage->gameObject().setActive(false);
        }
    }
    if (const eng::Sprite* body = listEntry(bodySprites, n, "body sprites"); body && bodyImage)
        bodyImage->sprite = *body;
    // An empty list is skipped before listEntry is asked, so a scene may leave these sprites out.
    if (faceBackImage && !faceBackSprites.empty())
        if (const eng::Sprite* back = listEntry(faceBackSprites, n, "head back sprites"))
            faceBackImage->sprite = *back;
}

void GameManager::assignHairsToCharacter(const eng::Sprite& hairs) {
    if (selectedCharacter) selectedCharacter->assignHairsToCharacter(hairs);
}

void GameManager::assignAssesoriesToCharacter(const eng::Sprite& assesories) {
    if (selectedCharacter) selectedCharacter->assignAssesoriesToCharacter(assesories);
}

void GameManager::assignGlassesToCharacter(const eng::Sprite& glasses) {
    if (selectedCharacter) selectedCharacter->assignGlassesToCharacter(glasses);
}

void GameManager::assignWingsToCharacter(const eng::Sprite& wings) {
    if (selectedCharacter) selectedCharacter->assignWingsToCharacter(wings);
}

void GameManager::assignEyeBrowsToCharacter(const eng::Sprite& eyeBrows) {
    if (selectedCharacter) selectedCharacter->assignEyeBrowsToCharacter(eyeBrows);
}

void GameManager::assignEyesToCharacter(const eng::Sprite& eyes) {
    if (selectedCharacter) selectedCharacter->assignEyesToCharacter(eyes);
}

void GameManager::playHapyAnimation() {
    if (selectedCharacter) selectedCharacter->playHappyAnimation();
}

void GameManager::DoOffTriggerIfOn() {
    if (holdersManager) holdersManager->DoOffTriggerIfOn();
}

bool GameManager::itemIsReleased(eng::GameObject& item) {
    return holdersManager && holdersManager->itemIsReleased(item);
}

void GameManager::MoveBackToScene() {
    if (uiManager) uiManager->clickOnNextButton(std::string(GC::Washroom_SN));
}

// Works in two passes over the stored flags. With daysGift {2, 5}, day 2 already used and day 5
// just given, the first pass marks day 5 as used, shows it and plays its animation; the second
// shows both. On the next visit the first pass finds nothing new and the second shows both without
// animation.
void GameManager::giveGifts() {
    for (size_t i = 0; i < daysGift.size() && i < gifts.size(); ++i) {
        int day = daysGift[i];
        if (prefs().getInt(GC::dailyKey(GC::dailyGiftGiven, day), 0) != 1 ||
            prefs().getInt(GC::dailyKey(GC::dailyGiftUse, day), 0) != 0)
            continue;
        // Marked before the object is checked, so a day whose gift slot is empty also counts as
        // used.
        prefs().setInt(GC::dailyKey(GC::dailyGiftUse, day), 1);
        if (!gifts[i]) continue;
        gifts[i]->setActive(true);
        if (auto* animation = gifts[i]->getComponent<eng::Animation>()) animation->play();
    }
    for (size_t i = 0; i < daysGift.size() && i < gifts.size(); ++i)
        if (gifts[i] && prefs().getInt(GC::dailyKey(GC::dailyGiftUse, daysGift[i]), 0) == 1)
            gifts[i]->setActive(true);
}

void GameManager::removeDirt() {
    fadeDirtOut();
    // The bees routine tests this flag when it wakes, before it touches the emission rate or the
    // sound, so it ends within about a second and doesn't undo the stop below.
    isColorOfBeeFadeIn = false;
    if (beesPs) beesPs->stop();
    if (uiManager) uiManager->stopBeesAudio();
    if (beesPs) beesPs->setEmissionRate(0.0f);
}

void GameManager::fadeDirtOut() {
    for (auto& spot : dirt) {
        if (!spot) continue;
        // The slow fade towards 1 may still be running; left alive, it would pull the alpha
        // against this fade to 0.
        eng::Tween::killTweensOf(static_cast<eng::Component&>(*spot));
        eng::Tween::fade(*spot, 0.0f, kDirtFadeOutSeconds);
    }
}

void GameManager::startValueOfDirtHigh(float valueOfDirt) {
    EconomyHandler* store = EconomyHandler::instance.get();
    // Without the store there is no drain time to fade over: the spots keep the alpha set here,
    // and the bees come all the same.
    if (!store)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no economy store: the dirt stays as it is");
    for (auto& spot : dirt) {
        if (!spot) continue;
        spot->setAlpha(valueOfDirt);
        if (store) eng::Tween::fade(*spot, 1.0f, store->tubTimer);
    }
    // Must be true before the routine starts, or its loop would end at the first test.
    isColorOfBeeFadeIn = true;
    if (beesPs) beesPs->play();
    startRoutine(beesColorFadeINOut(valueOfDirt));
}

// Looks every 2 seconds and ends for good after the first low reading, so the dirt is started once
// per call. The icon and the store are fetched again on each round because either may be gone
// after a wait.
eng::Routine GameManager::dirtCheck() {
    for (;;) {
        eng::Image* tub = uiManager ? uiManager->tubIcon.get() : nullptr;
        EconomyHandler* store = EconomyHandler::instance.get();
        if (tub && store && tub->fillAmount < kLowNeed) {
            // Dirt is the reverse of the tub's value: a value of 0.2 starts the spots at alpha
            // 0.8.
            startValueOfDirtHigh(1.0f - store->GET_SET_TUB_VALUE());
            co_return;
        }
        co_await eng::waitSeconds(kDirtCheckSeconds);
    }
}

eng::Routine GameManager::beesColorFadeINOut(float valueOfDirt) {
    float level = valueOfDirt;
    // Set once outside the loop too, since a starting level of 1 or more never enters it.
    if (beesPs) beesPs->setEmissionRate(level);
    // From 0.7 the loop sets rates 0.70, 0.74 and so on up to 0.98, eight passes in all, then ends
    // and leaves the last rate standing.
    while (isColorOfBeeFadeIn && level < 1.0f) {
        if (beesPs) beesPs->setEmissionRate(level);
        level += kBeesStep;
        eng::AudioSource* buzz = uiManager ? uiManager->beesAudioSource.get() : nullptr;
        // The level is tested after the step, so a start at 0.7 buzzes on the first pass. A clip
        // that has run out is started again on a later pass while the loop lasts.
        if (level > kBeesSoundFrom && buzz && !buzz->isPlaying()) {
            buzz->setVolume(kBeesVolume);
            buzz->play();
        }
        co_await eng::waitSeconds(1.0f);
    }
}

std::vector<float> GameManager::bubbleCandidates() const {
    std::vector<float> values;
    const UiManager* hud = uiManager.get();
    // Positions matter here: each one becomes the index given to setBubleThings().
    for (auto icon : {&UiManager::tubIcon, &UiManager::sleepingIcon, &UiManager::toiletIcon,
                      &UiManager::kitchenIcon, &UiManager::playAreaIcon, &UiManager::medicalIcon}) {
        // A need without an icon reads as met, so it is never suggested.
        const eng::Image* image = hud ? (hud->*icon).get() : nullptr;
        values.push_back(image ? image->fillAmount : 1.0f);
    }
    // These entries at 0.2 lie below kLowNeed, so there are always at least three acceptable picks
    // and the redraw in thinkingBubble() can't run out of them. They take indexes 6 to 8; the
    // camera gift adds index 9.
    values.insert(values.end(), kRoomsWithoutNeed, kRoomWithoutNeed);
    if (prefs().getInt(GC::giftDessupCamera, 0) == 1) values.push_back(kRoomWithoutNeed);
    return values;
}

eng::Routine GameManager::thinkingBubble() {
    if (!selectedCharacter) co_return;
    eng::Random& random = eng::Engine::get().random();
    for (;;) {
        valuesOfIcons = bubbleCandidates();
        // Each routine keeps its own list: several may run side by side.
        const std::vector<float> candidates = valuesOfIcons;
        int pick = random.range(0, static_cast<int>(candidates.size()));
        // Redrawing gives each low entry the same chance. With two low needs and no camera gift, 5
        // of 9 entries are accepted. The short wait hands control back between draws, and the
        // levels are those copied at the start of the round.
        while (candidates[static_cast<size_t>(pick)] >= kLowNeed) {
            co_await eng::waitSeconds(kBubbleRedrawSeconds);
            pick = random.range(0, static_cast<int>(candidates.size()));
        }
        setBubleThings(pick);
        co_await eng::waitSeconds(kBubbleShownSeconds);
        // Checked again because the unicorn or its bubble may have gone during the wait.
        if (selectedCharacter && selectedCharacter->buble)
            selectedCharacter->buble->setActive(false);
        // The upper bound of range is exclusive, as the index draws above rely on, so 1 is added
        // to make 14 seconds possible.
        co_await eng::waitSeconds(float(random.range(kBubblePauseMin, kBubblePauseMax + 1)));
    }
}

}  // namespace game
