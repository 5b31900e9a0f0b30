#pragma once
// The toilet room as the game builds it, headless, on a store the test fills first; and a
// child's finger for its door and sprays.
#include <string>

#include "engine/core/Engine.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/toilet/Spray.h"
#include "game/rooms/toilet/ToiletCharacter.h"
#include "game/rooms/toilet/ToiletFillBar.h"
#include "game/rooms/toilet/ToiletManager.h"
#include "game/rooms/toilet/ToiletScene.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

namespace toilet_fixture {
namespace GC = GameConstants;
}

class ToiletFixture : public eng::test::SceneFixture {
  protected:
    void setMeter(float v) {
        store.setFloat(std::string(toilet_fixture::GC::toiletValuePreference), v);
    }
    /// The toilet has been used on an earlier visit.
    void markVisited() {
        namespace GC = toilet_fixture::GC;
        store.setInt(std::string(GC::isFirstTimeToiletTutorialRun), 1);
        store.setInt(GC::subStepKey(GC::isFirstTimeToiletTutorialRun, GC::SubStep::DoubleZero), 1);
    }
    void openToilet() {
        engine->scenes().registerScene(std::string(toilet_fixture::GC::Toilet_SN),
                                       buildToiletScene);
        openScene(std::string(toilet_fixture::GC::Toilet_SN));
    }

    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    ToiletManager& toilet() { return *scene().find("Game Manager")->getComponent<ToiletManager>(); }
    UiManager& hud() { return *toilet().uiManager; }
    ToiletFillBar& door() { return *scene().find("Door")->getComponent<ToiletFillBar>(); }
    ToiletCharacter& unicorn() {
        return *static_cast<ToiletCharacter*>(toilet().selectedCharacter.get());
    }
    Spray& spray(const std::string& name) {
        return *scene().find("Spray " + name)->getComponent<Spray>();
    }
    EconomyHandler& economy() { return *EconomyHandler::instance; }
    float meter() { return economy().GET_SET_TOILET_VALUE(); }
    int stars() { return economy().GET_SET_STARS_VALUE(); }
    int gate() { return door().animator->getInteger(std::string(toilet_fixture::GC::gateState)); }
    int pose() {
        return unicorn().characterAnimator->getInteger(
            std::string(toilet_fixture::GC::characterState));
    }
    bool humming() { return unicorn().pooSound->isPlaying(); }

    /// The open door, seen edge-on at its hinge, where the first visit's hand points.
    void tapDoor() { eng::test::tap(*engine, *toilet().gatePosition1); }
};

}  // namespace game::test
