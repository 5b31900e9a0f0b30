#pragma once
// The doctor's room as the game builds it, headless, on a store the test fills first; and a
// child's finger that carries instruments onto the unicorn, rubs with them and lets go.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "game/GameScenes.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/doctor/BuirseStick.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/EyeDropper.h"
#include "game/rooms/doctor/InjuryCut.h"
#include "game/rooms/doctor/InstumentManager.h"
#include "game/rooms/doctor/MedicalAreaManager.h"
#include "game/rooms/doctor/MedicalDisease.h"
#include "game/rooms/doctor/MedicalInstrument.h"
#include "game/rooms/doctor/StethoScop.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

class DoctorFixture : public eng::test::SceneFixture {
  protected:
    /// The chain's instruments, in order.
    static constexpr const char* kInstruments[] = {"Towel",      "Thermometer", "Stethoscope",
                                                   "Swab Stick", "Dropper",     "Bandage",
                                                   "Pills",      "Eye Dropper"};
    /// Seconds for a scroll across the whole tray and the pop after it.
    static constexpr float kScrollAndPop = 1.0f + 0.6f + 0.1f;

    void openDoctor() {
        registerScenes(engine->scenes());
        openScene(std::string(GameConstants::Medical_SN));
    }

    MedicalAreaManager& room() {
        return *scene().find("Game Manager")->getComponent<MedicalAreaManager>();
    }
    InstumentManager& chain() {
        return *scene().find("Game Manager")->getComponent<InstumentManager>();
    }
    UiManager& hud() { return *room().uiManager; }
    CharacterMedical& unicorn() {
        return static_cast<CharacterMedical&>(*room().selectedCharacter);
    }
    MedicalInstrument& tool(int i) {
        return *scene().find(kInstruments[i])->getComponent<MedicalInstrument>();
    }
    template <class T>
    T& toolAs(int i) {
        return static_cast<T&>(tool(i));
    }
    eng::GameObject& object(const char* name) { return *scene().find(name); }
    float meter() { return EconomyHandler::instance->GET_SET_MEDICAL_VALUE(); }
    int stars() { return EconomyHandler::instance->GET_SET_STARS_VALUE(); }
    int state() {
        return unicorn().characterAnimator->getInteger(std::string(GameConstants::characterState));
    }
    bool touchable(int i) { return tool(i).image()->raycastTarget; }
    bool ticked(int i) { return tool(i).tickDone->activeSelf(); }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }

    /// Makes instrument i the current one as if those before it were done, and waits for its
    /// pop.
    void skipTo(int i) {
        for (int k = 0; k < i; ++k) tool(k).CallNext();
        advance(kScrollAndPop);
    }

    void advance(float seconds) { frames(int(seconds * 60.0f + 0.5f)); }

    /// Where the finger goes so that the held instrument stands on the target.
    eng::Vec2 fingerFor(MedicalInstrument& held, const eng::GameObject& target) {
        eng::Vec2 at = eng::test::screenPointOf(target);
        if (dynamic_cast<StethoScop*>(&held))
            return {at.x - StethoScop::kFingerOffsetXPx, at.y - StethoScop::kFingerOffsetYPx};
        return {at.x, at.y - Touch_Drag::kFingerOffsetPx};
    }

    void press(const eng::GameObject& o) {
        finger_ = eng::test::screenPointOf(o);
        eng::test::press(*engine, finger_);
    }
    void moveTo(eng::Vec2 screen, int steps = 12) {
        const eng::Vec2 from = finger_;
        for (int s = 1; s <= steps; ++s)
            eng::test::moveTo(*engine, from + (screen - from) * (float(s) / float(steps)));
        finger_ = screen;
    }
    void release() { eng::test::release(*engine, finger_); }
    void tap(const eng::GameObject& o) { eng::test::tap(*engine, o); }

    /// Picks instrument i up, carries it onto target and lets go there.
    void dropOn(int i, const eng::GameObject& target) {
        press(tool(i).gameObject());
        moveTo(fingerFor(tool(i), target));
        frames(2);
        release();
    }
    /// Picks instrument i up and rubs it `passes` times across target, then lets go.
    void rubOn(int i, const eng::GameObject& target, int passes) {
        press(tool(i).gameObject());
        const eng::Vec2 centre = fingerFor(tool(i), target);
        moveTo({centre.x - kRubReach, centre.y});
        for (int p = 0; p < passes; ++p) {
            moveTo({centre.x + (p % 2 == 0 ? kRubReach : -kRubReach), centre.y}, 8);
            advance(kFadeWait);
        }
        release();
    }

  private:
    /// Seconds a rub waits on each side, so the ailment's fade ends between touches.
    static constexpr float kFadeWait = 1.1f;
    static constexpr float kRubReach = 160.0f;
    eng::Vec2 finger_{};
};

}  // namespace game::test
