/*
 * Runs the need meters, the room button locks and the HUD's sounds. While a room is open an icon's
 * fillAmount is the live level, and the store keeps the last level written to it. updateUI copies
 * the stored levels to the icons and then starts their drains; activities add to the store and
 * move the icon to the result. On quit or destroy the drained amount is subtracted from the store.
 * One table, kNeeds, ties each need to its icon and store functions, so the meter methods share
 * the same code.
 */
#include "game/framework/UiManager.h"

#include <SDL.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "game/core/EconomyHandler.h"
#include "game/core/SoundLevels.h"
#include "game/framework/GameManager.h"

namespace game {
namespace {

using eng::Image;

// How each need is shown and stored.
struct Need {
    OperationType type;
    // A pointer to member, so the one static table serves whichever UiManager applies it with
    // this->*.
    eng::Ref<Image> UiManager::*icon;
    // The GET_SET functions are overloaded: this field's type selects the const getter, and the
    // type of add selects the form that takes a float.
    float (EconomyHandler::*read)() const;
    void (EconomyHandler::*add)(float);
    void (EconomyHandler::*subtract)(float);
    float EconomyHandler::*timer;
    // True sets the icon to its new level in the same call; false slides it there over
    // kRaiseSeconds.
    bool raisesAtOnce;
};

const Need kNeeds[] = {
    {OperationType::Shower, &UiManager::tubIcon, &EconomyHandler::GET_SET_TUB_VALUE,
     &EconomyHandler::GET_SET_TUB_VALUE, &EconomyHandler::SUBTRACT_FROM_TUB_VALUE,
     &EconomyHandler::tubTimer, true},
    {OperationType::Kitchen, &UiManager::kitchenIcon, &EconomyHandler::GET_SET_KITCHEN_VALUE,
     &EconomyHandler::GET_SET_KITCHEN_VALUE, &EconomyHandler::SUBTRACT_FROM_KITCHEN_VALUE,
     &EconomyHandler::kitchenTimer, false},
    {OperationType::Sleep, &UiManager::sleepingIcon, &EconomyHandler::GET_SET_SLEEPING_VALUE,
     &EconomyHandler::GET_SET_SLEEPING_VALUE, &EconomyHandler::SUBTRACT_FROM_SLEEP_VALUE,
     &EconomyHandler::sleepingTimer, false},
    {OperationType::Bath, &UiManager::toiletIcon, &EconomyHandler::GET_SET_TOILET_VALUE,
     &EconomyHandler::GET_SET_TOILET_VALUE, &EconomyHandler::SUBTRACT_FROM_TOILET_VALUE,
     &EconomyHandler::toiletTimer, false},
    {OperationType::PlayArea, &UiManager::playAreaIcon, &EconomyHandler::GET_SET_PLAY_AREA_VALUE,
     &EconomyHandler::GET_SET_PLAY_AREA_VALUE, &EconomyHandler::SUBTRACT_FROM_PLAY_AREA_VALUE,
     &EconomyHandler::playAreaTimer, false},
    {OperationType::Medical, &UiManager::medicalIcon, &EconomyHandler::GET_SET_MEDICAL_VALUE,
     &EconomyHandler::GET_SET_MEDICAL_VALUE, &EconomyHandler::SUBTRACT_FROM_MEDICAL_VALUE,
     &EconomyHandler::medicalTimer, false},
    {OperationType::Hand_Wash, &UiManager::handWashIcon, &EconomyHandler::GET_SET_HAND_WASH_VALUE,
     &EconomyHandler::GET_SET_HAND_WASH_VALUE, &EconomyHandler::SUBTRACT_FROM_HAND_WASH_VALUE,
     &EconomyHandler::handWashTimer, true},
};

const Need& needOf(OperationType type) {
    for (const Need& n : kNeeds)
        if (n.type == type) return n;
    // A type without a row falls back to the first one, Shower, so the reference is valid for any
    // input.
    return kNeeds[0];
}

constexpr float kRaiseSeconds = 1.0f;

EconomyHandler* economy() {
    EconomyHandler* store = EconomyHandler::instance.get();
    if (!store) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the HUD found no economy store");
    return store;
}

eng::Button* buttonOn(eng::GameObject* object) {
    return object ? object->getComponent<eng::Button>() : nullptr;
}

// The room button an icon sits on.
eng::GameObject* parentOf(const eng::Ref<Image>& icon) {
    if (!icon || !icon->transform().parent()) return nullptr;
    return &icon->transform().parent()->gameObject();
}

// Takes null, as buttonOn does, so an unset icon or one without a parent passes through the whole
// chain and changes nothing.
void setInteractable(eng::Button* button, bool on) {
    if (button) button->setInteractable(on);
}

}  // namespace

void UiManager::setActive(const ObjectRef& object, bool active) {
    if (object) object->setActive(active);
}

void UiManager::showBubleOfSceneManager() {
    if (gameManager) gameManager->showBuble();
}

eng::Image* UiManager::iconOf(OperationType need) const {
    return (this->*needOf(need).icon).get();
}

void UiManager::start() {
    setActive(bannerBlack, false);
    // Read at start, before any landing star can have changed the scale it must return to.
    if (starsIcon) starsIconRest_ = starsIcon->transform().localScale();
    shouldMainUIShowAfterWV = true;
}

void UiManager::updateUI() {
    // The stored level is the sound knob, so every source of the scene hears it, not only the
    // HUD's own.
    SoundLevels::applyStored();
    assignValueToIcons();
    shoudActiveMainUIAfterWatchAd = true;
}

// Fills first, drains second: each drain starts from the fill the icon has at that moment, so
// starting it earlier would drain from the scene's own value.
void UiManager::assignValueToIcons() {
    EconomyHandler* store = economy();
    if (!store) return;
    for (OperationType need : {OperationType::Shower, OperationType::Bath, OperationType::Kitchen,
                               OperationType::Medical, OperationType::Sleep,
                               OperationType::PlayArea, OperationType::Hand_Wash})
        if (Image* icon = iconOf(need))
            icon->fillAmount = eng::clamp01((store->*needOf(need).read)());
    updateStars();
    startValuesOperating();
}

void UiManager::updateStars() {
    EconomyHandler* store = economy();
    if (!store) return;
    std::string balance = std::to_string(store->GET_SET_STARS_VALUE());
    for (auto& text : starsText)
        if (text) text->text = balance;
}

void UiManager::startValuesOperating() {
    EconomyHandler* store = economy();
    if (!store) return;
    // The timer covers the way from the current fill to 0, whatever that fill is: an icon at 0.5
    // takes as long to empty as a full one.
    for (const Need& need : kNeeds)
        if (Image* icon = (this->*need.icon).get())
            eng::Tween::fillAmount(*icon, 0.0f, store->*need.timer);
    // From here on the icons hold real levels, which writeBackMeters waits for.
    isValuesSet = true;
    makeAllButtonInterectable();
}

// The store is raised first, even when the need has no icon. The icon then goes to the level read
// back, not to its old fill plus value: 0.4 stored plus 0.2 sends it to 0.6.
void UiManager::increaseTheValueOfOperatedButton(float value, OperationType operationType) {
    EconomyHandler* store = economy();
    if (!store) return;
    const Need& need = needOf(operationType);
    (store->*need.add)(value);
    Image* icon = (this->*need.icon).get();
    if (!icon) return;
    float level = eng::clamp01((store->*need.read)());
    if (need.raisesAtOnce)
        icon->fillAmount = level;
    else
        eng::Tween::fillAmount(*icon, level, kRaiseSeconds);
}

void UiManager::saveValuesOf(OperationType type) {
    EconomyHandler* store = economy();
    const Need& need = needOf(type);
    Image* icon = (this->*need.icon).get();
    if (!store || !icon) return;
    // The store offers a subtraction, not a plain set, so the drained part is worked out: 0.8
    // stored and an icon at 0.5 subtracts 0.3.
    float stored = (store->*need.read)();
    (store->*need.subtract)(stored - icon->fillAmount);
    // Stopped only after the fill is read; a drain left running would take the icon below the
    // level just stored.
    eng::Tween::killTweensOf(*icon);
}

void UiManager::saveBathValues() {
    saveValuesOf(OperationType::Shower);
}
void UiManager::saveToiletValues() {
    saveValuesOf(OperationType::Bath);
}
void UiManager::saveKitchenValues() {
    saveValuesOf(OperationType::Kitchen);
}
void UiManager::saveSleepValues() {
    saveValuesOf(OperationType::Sleep);
}
void UiManager::saveMedicalValues() {
    saveValuesOf(OperationType::Medical);
}
void UiManager::savePlayAreaValues() {
    saveValuesOf(OperationType::PlayArea);
}
void UiManager::saveHandWashValues() {
    saveValuesOf(OperationType::Hand_Wash);
}

// Can run more than once on the way out, from closeApp, the quit and the destroy. A repeat finds
// the icons stopped at the stored levels, so there is nothing more to subtract.
void UiManager::writeBackMeters() {
    // Before the drains have started the icons show whatever the scene gave them, and writing that
    // back would overwrite the player's levels.
    if (isMiniGame || !isValuesSet) return;
    // Must stay in scope until the last save below, so it is declared before the first.
    EconomyHandler::MeterBatch oneWrite;
    saveBathValues();
    saveKitchenValues();
    saveMedicalValues();
    savePlayAreaValues();
    saveSleepValues();
    saveToiletValues();
    saveHandWashValues();
}

void UiManager::onDestroy() {
    writeBackMeters();
}
void UiManager::onApplicationQuit() {
    writeBackMeters();
}

void UiManager::makeAllButtonInterectable() {
    // A missing flag reads as 0, so a new player starts with the locks on; playNextTutorials then
    // opens one button at a time.
    if (eng::PreferenceStore::current().getInt(GameConstants::isAllTutorialRun, 0) == 0) {
        disableAllIcons();
        return;
    }
    for (const Need& need : kNeeds) setInteractable(buttonOn(parentOf(this->*need.icon)), true);
    if (dressUpIcon) setInteractable(buttonOn(&dressUpIcon->gameObject()), true);
}

void UiManager::disableAllIcons() {
    setInteractable(buttonOn(mainMenuButton.get()), false);
    setActive(plusIconForShop, false);
    for (const Need& need : kNeeds)
        if (need.type != OperationType::Shower)
            setInteractable(buttonOn(parentOf(this->*need.icon)), false);
    if (dressUpIcon) setInteractable(buttonOn(&dressUpIcon->gameObject()), false);
}

void UiManager::disableAllIconAnims() {
    for (const Need& need : kNeeds) {
        if (need.type == OperationType::Hand_Wash) continue;
        eng::GameObject* button = parentOf(this->*need.icon);
        if (auto* attention = button ? button->getComponent<eng::Animation>() : nullptr)
            attention->stop();
    }
}

void UiManager::playBeesAudio() {
    if (beesAudioSource) beesAudioSource->play();
}

void UiManager::stopBeesAudio() {
    if (beesAudioSource) beesAudioSource->stop();
}

void UiManager::playRandomOnce(const std::vector<eng::AudioClip>& clips) {
    if (!soundAudioSource || clips.empty()) return;
    int pick = eng::Engine::get().random().range(0, static_cast<int>(clips.size()));
    soundAudioSource->playOneShot(clips[pick]);
}

void UiManager::buttonClickSound() {
    playRandomOnce(buttonSound);
}
void UiManager::playSparckleSound() {
    playRandomOnce(sparckleSound);
}

void UiManager::popUpAppearSound() {
    // An unset clip has no length and is skipped.
    if (soundAudioSource && dialogSound.lengthSeconds() > 0.0f)
        soundAudioSource->playOneShot(dialogSound);
}

}  // namespace game
