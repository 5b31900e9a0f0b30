/*
 * Switches the lamp at each tap and, the first time it goes on, starts the night.
 * hasCharacterSleep keeps that start to a single run, which beds the unicorn, raises the blanket,
 * starts the sheep and the sleep meter, and books the sheep hint. isOn stands for the night side
 * of the switch, so it goes with the dark picture.
 */
#include "game/rooms/bedroom/LampOnOff.h"

#include "engine/render/Image.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/CharacterSleep.h"
#include "game/rooms/bedroom/LambProduction.h"
#include "game/rooms/bedroom/SetBlanketOnCharacter.h"
#include "game/rooms/bedroom/SleepingRoomManager.h"

namespace game {

void LampOnOff::onPointerClick(eng::PointerEventData&) {
    if (isOn) {
        isOn = false;
        play(soundOff);
        showLamp(false);
        return;
    }
    if (sleepingRoomManager && sleepingRoomManager->uiManager)
        sleepingRoomManager->uiManager->offTutorial();
    isOn = true;
    play(soundOn);
    if (!hasCharacterSleep) {
        hasCharacterSleep = true;
        // This plays the yawn and sets isCharacterSnoozing, so a later press cannot start the doze
        // again; the bed pose is set last.
        if (characterSleep) characterSleep->makeCharacterSleep();
        // putBlanketUp also calls saveSleepValues, so it has to come before startSleeping empties
        // the meter.
        if (setBlanketOnCharacter) setBlanketOnCharacter->putBlanketUp();
        if (characterSleep) characterSleep->setCharacterToSleep();
        if (sleepingRoomManager) {
            if (sleepingRoomManager->lambProduction)
                sleepingRoomManager->lambProduction->startProduction();
            sleepingRoomManager->startSleeping();
        }
        invoke([this] { StartTutorial(); }, kSheepHintSeconds, "StartTutorial");
    }
    showLamp(true);
}

void LampOnOff::StartTutorial() {
    if (sleepingRoomManager) sleepingRoomManager->playsheepClickTutorial();
}

void LampOnOff::play(const eng::AudioClip& clip) {
    if (!soundsource || !clip) return;
    soundsource->clip = clip;
    soundsource->play();
}

// Both pictures stay active and swap by alpha: dark gives lampOff 1 and lampOn 0.
void LampOnOff::showLamp(bool dark) {
    auto alpha = [](const eng::Ref<eng::GameObject>& lamp, float a) {
        if (!lamp) return;
        if (auto* image = lamp->getComponent<eng::Image>()) image->setAlpha(a);
    };
    alpha(lampOff, dark ? 1.0f : 0.0f);
    alpha(lampOn, dark ? 0.0f : 1.0f);
}

}  // namespace game
