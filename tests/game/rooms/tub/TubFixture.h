#pragma once
// The tub room as the game builds it, headless, on a store the test fills first; and a child's
// finger that picks items up, rubs them over the unicorn and lets go.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/BathRoomshower.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/SoapBubles.h"
#include "game/rooms/tub/Towel.h"
#include "game/rooms/tub/TubCharacter.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/TubScene.h"
#include "game/rooms/tub/WaterSlpashes.h"
#include "game/services/RewardedAdAdapter.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

namespace GC = GameConstants;
using eng::Vec2;

class TubFixture : public eng::test::SceneFixture {
  protected:
    /// Keys that mark the first bath (soap, shower and towel lessons) as done.
    void markLessonsDone() {
        for (auto key : {GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::SoapT),
                         GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::ShowerT),
                         GC::towelSubStepKey(GC::SubStep::Bath_Click),
                         GC::towelSubStepKey(GC::SubStep::Bath_Drag)})
            store.setInt(key, 1);
        store.setInt(std::string(GC::isFirstTimeBathTutorialRun), 1);
    }
    void storeSoaps(SoapNumber kind, int count) {
        store.setInt(std::string(GC::preferenceKey(kind)), count);
    }

    /// Builds the room and runs its first frames, so the scene has started.
    void openTub() {
        engine->scenes().registerScene(std::string(GC::Bath_SN), buildTubScene);
        openScene(std::string(GC::Bath_SN));  // it starts, its rows lay themselves out
    }

    TubManager& tub() { return *scene().find("Game Manager")->getComponent<TubManager>(); }
    UiManager& hud() { return *tub().uiManager; }
    TubCharacter& unicorn() { return static_cast<TubCharacter&>(*tub().selectedCharacter); }
    BathRoomshower& lessonShower() { return *tub().defaultShower; }
    BathRoomshower& videoShower() {
        return *scene().find("Video Shower")->getComponent<BathRoomshower>();
    }
    Towel& towel() { return *tub().towells[0]->getComponent<Towel>(); }
    EconomyHandler& economy() { return *EconomyHandler::instance; }
    float meter() { return economy().GET_SET_TUB_VALUE(); }
    int state() { return unicorn().characterAnimator->getInteger(std::string(GC::characterState)); }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }

    Soap& shelfSoap(size_t i) { return static_cast<Soap&>(*tub().selectedItems.at(i)); }
    int lathered() {
        int n = 0;
        for (auto& spot : tub().bubles) n += spot->getComponent<SoapBubles>()->isSoapBarSet;
        return n;
    }

    /// A canvas point (canvas units) on the screen.
    static Vec2 at(Vec2 canvas) { return eng::test::canvasToScreen(canvas); }
    /// Where the finger goes so a held shelf item (held above the finger) is at a canvas point.
    static Vec2 holding(Vec2 canvas) {
        return at({canvas.x, canvas.y - Touch_Drag::kFingerOffsetPx});
    }

    void press(const eng::GameObject& object) {
        lastScreen_ = eng::test::screenPointOf(object);
        eng::test::press(*engine, lastScreen_);
    }
    void moveTo(Vec2 screen) {
        lastScreen_ = screen;
        eng::test::moveTo(*engine, screen);
    }
    void release() { eng::test::release(*engine, lastScreen_); }

    /// Rubs the held item in rows over the unicorn's face and chest, a frame per step.
    void rubOverUnicorn() {
        for (float y = kRubBottom; y <= kRubTop; y += kRubRowStep) {
            for (float x = -kRubHalfWidth; x <= kRubHalfWidth; x += kRubStep)
                moveTo(holding({x, y}));
            for (float x = kRubHalfWidth; x >= -kRubHalfWidth; x -= kRubStep)
                moveTo(holding({x, y}));
        }
    }
    /// Picks an item up, rubs it over the unicorn and lets go.
    void rubWith(const eng::GameObject& item) {
        press(item);
        rubOverUnicorn();
        release();
    }

    /// Lathers every spot as a soap would, without a soap (the spots' colliders stay as they are).
    void latherSpots() {
        for (auto& spot : tub().bubles) {
            spot->getComponent<SoapBubles>()->soapBarSet();
            spot->setEnabled(true);
            spot->setAlpha(1.0f);
        }
    }

  private:
    static constexpr float kRubBottom = -130.0f, kRubTop = 340.0f, kRubRowStep = 45.0f;
    static constexpr float kRubHalfWidth = 300.0f, kRubStep = 35.0f;
    Vec2 lastScreen_{};
};

}  // namespace game::test
