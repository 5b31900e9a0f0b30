/*
 * Gives the bedroom tests a scene to play and short ways to reach its parts. A test fills the
 * store first, with setMeter() for instance, then calls openBedroom(), and only then uses the
 * accessors, the taps and sleepTillTheClock(). Objects are looked up by name in the active scene
 * at each call, so no pointer is kept from one scene to the next.
 */
#pragma once
// The bedroom as the game builds it, headless, on a store the test fills first; and a child's
// finger that taps its things.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/bedroom/BedroomScene.h"
#include "game/rooms/bedroom/CharacterSleep.h"
#include "game/rooms/bedroom/LambProduction.h"
#include "game/rooms/bedroom/LampOnOff.h"
#include "game/rooms/bedroom/RacingTrack.h"
#include "game/rooms/bedroom/SetBlanketOnCharacter.h"
#include "game/rooms/bedroom/SleepingRoomManager.h"
#include "game/rooms/bedroom/TurnNightToDay.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

namespace GC = GameConstants;

class BedroomFixture : public eng::test::SceneFixture {
  protected:
    /// Seconds from the lamp's tap until the clock has dropped in and bounced.
    static constexpr float kNightSeconds = 20.0f;
    static constexpr float kClockArrives = 1.6f;

    // Writes to the store directly, while meter() asks the EconomyHandler, so the two need not
    // agree once the game is running.
    void setMeter(float v) { store.setFloat(std::string(GC::sleepingValuePreference), v); }
    float meter() { return EconomyHandler::instance->GET_SET_SLEEPING_VALUE(); }
    int stars() { return EconomyHandler::instance->GET_SET_STARS_VALUE(); }
    int stored(Literal key) { return store.getInt(std::string(key), 0); }

    // The builder has to be registered under the scene's name before that name is opened.
    void openBedroom() {
        engine->scenes().registerScene(std::string(GC::Sleeping_SN), buildBedroomScene);
        openScene(std::string(GC::Sleeping_SN));
    }

    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    // The result of find() is used unchecked, so the name must exist in the scene.
    eng::GameObject& object(const char* name) { return *scene().find(name); }
    SleepingRoomManager& bedroom() {
        return *object("Game Manager").getComponent<SleepingRoomManager>();
    }
    UiManager& hud() { return *bedroom().uiManager; }
    CharacterSleep& unicorn() {
        // The cast is unchecked too: the selected character has to be a CharacterSleep.
        return *static_cast<CharacterSleep*>(bedroom().selectedCharacter.get());
    }
    int state() { return unicorn().characterAnimator->getInteger(std::string(GC::characterState)); }
    LampOnOff& lamp() { return *object("Lamp").getComponent<LampOnOff>(); }
    SetBlanketOnCharacter& blanket() {
        return *object("Blanket").getComponent<SetBlanketOnCharacter>();
    }
    LambProduction& sheep() { return *bedroom().lambProduction; }
    RacingTrack& strip() { return *sheep().racingTrack; }
    TurnNightToDay& morning() { return *object("Clock Face").getComponent<TurnNightToDay>(); }
    float alphaOf(const char* name) { return object(name).getComponent<eng::Image>()->alpha(); }
    // False also when the hud has no hand, or when a parent of the hand is switched off.
    bool handShown() { return hud().hand && hud().hand->activeInHierarchy(); }

    void tap(const eng::GameObject& o) { eng::test::tap(*engine, eng::test::screenPointOf(o)); }
    void tap(const char* name) { tap(object(name)); }
    void switchLamp() { tap("Lamp On"); }
    // Taps the first face image, so the list must not be empty.
    void tapUnicorn() { tap(bedroom().faceImages[0]->gameObject()); }
    /// The lamp, the whole sleep and the clock's drop: the clock waits for its tap.
    void sleepTillTheClock() {
        switchLamp();
        // 20 + 1.6 = 21.6 seconds from the lamp's tap.
        seconds(kNightSeconds + kClockArrives);
    }
};

}  // namespace game::test
