#pragma once
// The playroom as the game builds it, headless, on a store the test fills first; and a child's
// finger that carries toys to the unicorn, taps the piano and the doors.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/GameScenes.h"
#include "game/core/AnalyticsService.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/playarea/PlayAreaCharacter.h"
#include "game/rooms/playarea/PlayAreaManager.h"
#include "game/rooms/playarea/PlayingInstrument.h"
#include "support/LogCapture.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

namespace GC = GameConstants;
using eng::Vec2;

class PlayAreaFixture : public eng::test::SceneFixture {
  protected:
    /// The middle of the unicorn's body and a place on the floor away from it, in canvas units.
    static constexpr Vec2 kUnicorn{0.0f, -110.0f};
    static constexpr Vec2 kAway{-520.0f, 200.0f};

    void SetUp() override {
        SceneFixture::SetUp();
        AnalyticsService::get().resetForTests();
        registerScenes(engine->scenes());
        eng::Audio::current()->logPlays = true;
    }
    void TearDown() override {
        SceneFixture::TearDown();
        AnalyticsService::get().resetForTests();
    }

    /// Every lesson of the first play has run: the doors open, the shelf toys move.
    void lessonsDone() { store.setInt(std::string(GC::isAllTutorialRun), 1); }
    void setMeter(float v) { store.setFloat(std::string(GC::playAreaValuePreference), v); }
    void openPlayArea() { openScene(std::string(GC::PlayArea_SN)); }

    PlayAreaManager& manager() {
        return *scene().find("Game Manager")->getComponent<PlayAreaManager>();
    }
    UiManager& hud() { return *manager().uiManager; }
    PlayAreaCharacter& unicorn() {
        return *static_cast<PlayAreaCharacter*>(manager().selectedCharacter.get());
    }
    EconomyHandler& economy() { return *EconomyHandler::instance; }
    float meter() { return economy().GET_SET_PLAY_AREA_VALUE(); }
    int stars() { return economy().GET_SET_STARS_VALUE(); }
    int state() { return unicorn().characterAnimator->getInteger(std::string(GC::characterState)); }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    eng::GameObject& object(const std::string& name) {
        eng::GameObject* found = scene().find(name);
        EXPECT_NE(found, nullptr) << "no object called " << name;
        return *found;
    }
    PlayingInstrument& toy(const std::string& name) {
        return *object(name).getComponent<PlayingInstrument>();
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    /// How many of the unicorn's excited sounds have started so far.
    int excitedSounds() const {
        return log.count("playarea_excited_wheee") + log.count("playarea_excited_trill");
    }
    /// How many design events with this text were sent.
    static int sent(const std::string& text) {
        int n = 0;
        for (const std::string& e : AnalyticsService::get().sentEvents()) n += e == text;
        return n;
    }
    static std::string itemEvent(const char* item) {
        return std::string(GC::ANALYTICS_GameName) + ":" + std::string(GC::ANALYTICS_PlayArea_SN) +
               ":" + item;
    }

    static Vec2 at(Vec2 canvas) { return eng::test::canvasToScreen(canvas); }
    /// Where the finger goes so a carried toy (held above the finger) is at a canvas point.
    static Vec2 holding(Vec2 canvas) {
        return at({canvas.x, canvas.y - Touch_Drag::kFingerOffsetPx});
    }
    /// Picks a toy up, carries it to a canvas point and lets go there.
    void carry(const std::string& name, Vec2 to) {
        Vec2 finger = eng::test::screenPointOf(object(name));
        eng::test::press(*engine, finger);
        for (Vec2 p : {holding(kAway), holding(to)}) {
            finger = p;
            eng::test::moveTo(*engine, finger);
            frames(2);
        }
        eng::test::release(*engine, finger);
        frames(1);
    }
    void give(const std::string& name) { carry(name, kUnicorn); }
    void tap(const std::string& name) {
        eng::test::tap(*engine, object(name));
        frames(1);
    }

    eng::test::LogCapture log;
};

}  // namespace game::test
