#pragma once
// The kitchen as the game builds it, headless, on a store the test fills first; and a child's
// finger that takes food to the unicorn's mouth and wipes its face with tissues.
#include <string>

#include "engine/core/Engine.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/KitchenScene.h"
#include "game/rooms/kitchen/Plate.h"
#include "game/kit/TissuePaper.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

namespace GC = GameConstants;
using eng::Vec2;

class KitchenFixture : public eng::test::SceneFixture {
  protected:
    /// The unicorn's mouth and the dirt around it, in room canvas units.
    static constexpr Vec2 kMouth{0.0f, -40.0f};
    /// A place away from the unicorn, over the table.
    static constexpr Vec2 kAway{-200.0f, -150.0f};

    /// The feeding bottle and the first wipe belong to an earlier visit.
    void markFirstVisitDone() {
        store.setInt(std::string(GC::isFirstTimeFeederTutorialRun), 1);
        store.setInt(
            GC::subStepKey(GC::isFirstTimeKitchenTutorialRun, GC::SubStep::FeederTutrialRun), 1);
        store.setInt(GC::subStepKey(GC::isFirstTimeFeederTutorialRun, GC::SubStep::Clean_Dirt), 1);
        store.setInt(GC::towelSubStepKey(GC::SubStep::After_Tissue), 1);
    }
    template <ItemKind Kind>
    void stock(Kind kind, int count) {
        store.setInt(std::string(GC::preferenceKey(kind)), count);
    }
    template <ItemKind Kind>
    int stored(Kind kind) {
        return economy().itemCount(kind);
    }
    void setMeter(float v) { store.setFloat(std::string(GC::kitchenValuePreference), v); }

    void openKitchen() {
        engine->scenes().registerScene(std::string(GC::Kitchen_SN), buildKitchenScene);
        openScene(std::string(GC::Kitchen_SN));  // it starts, its rows lay themselves out
    }

    KitchenManager& kitchen() {
        return *scene().find("Game Manager")->getComponent<KitchenManager>();
    }
    UiManager& hud() { return *kitchen().uiManager; }
    TouchManager& touchHub() { return *kitchen().touchManager; }
    CharacterEating& unicorn() { return *kitchen().eater(); }
    EconomyHandler& economy() { return *EconomyHandler::instance; }
    float meter() { return economy().GET_SET_KITCHEN_VALUE(); }
    int state() { return unicorn().characterAnimator->getInteger(std::string(GC::characterState)); }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    Plate& plate(size_t i) { return *kitchen().plates.at(i); }
    /// The items standing on a plate.
    int onPlate(size_t i) { return plate(i).ItemsParent->transform().childCount(); }
    eng::GameObject& itemOnPlate(size_t plateIndex, int i = 0) {
        return plate(plateIndex).ItemsParent->transform().child(i)->gameObject();
    }
    /// The label's text, or empty while it is hidden.
    std::string label(size_t i) {
        eng::Text& text = *plate(i).numberOfItmsText;
        return text.gameObject().activeInHierarchy() ? text.text : "";
    }
    eng::GameObject& freshTissue() {
        eng::Transform& box = scene().find("Tissue Place")->transform();
        return box.child(box.childCount() - 1)->gameObject();
    }

    static Vec2 at(Vec2 canvas) { return eng::test::canvasToScreen(canvas); }
    /// Where the finger goes so a held item (held above the finger) is at a canvas point.
    static Vec2 holding(Vec2 canvas) {
        return at({canvas.x, canvas.y - Touch_Drag::kFingerOffsetPx});
    }
    void press(const eng::GameObject& object) {
        last_ = eng::test::screenPointOf(object);
        eng::test::press(*engine, last_);
    }
    void moveTo(Vec2 screen) {
        last_ = screen;
        eng::test::moveTo(*engine, screen);
    }
    void release() { eng::test::release(*engine, last_); }

    /// Takes an item to the mouth and lets go there.
    void feed(const eng::GameObject& item) {
        press(item);
        moveTo(holding(kAway));
        moveTo(holding(kMouth));
        frames(2);
        release();
    }
    /// Picks the box's paper and rubs the dirt `wipes` times, each fade given its time.
    void wipe(int wipes) {
        press(freshTissue());
        for (int i = 0; i < wipes; ++i) {
            moveTo(holding(kAway));
            frames(2);
            moveTo(holding(kMouth));
            frames(2);
            seconds(0.25f);
        }
        release();
    }

  private:
    Vec2 last_{};
};

}  // namespace game::test
