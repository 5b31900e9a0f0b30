#pragma once
// A shower head on its rail above the tub. Held, it sprays water that washes the lather away,
// wets the unicorn and raises the bath meter every half second. A special head first asks for a
// video; the lesson head of the first bath stops raising the meter at 0.8.
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

class TubCharacter;
class TubManager;

class BathRoomshower : public Touch_Drag {
  public:
    /// Seconds between two meter raises while the shower runs.
    static constexpr float kWashStepSeconds = 0.5f;
    /// Meter raise per step during the lesson, and the meter it stops at.
    static constexpr float kLessonRaise = 0.12f;
    static constexpr float kLessonMeterCap = 0.8f;
    /// The rail: world x range and the height the head stays at.
    static constexpr float kRailMinX = -3.0f;
    static constexpr float kRailMaxX = 3.0f;
    static constexpr float kRailY = 6.0f;
    static constexpr float kReturnSeconds = 0.3f;

    eng::Ref<TubCharacter> character;
    /// Where the head rests.
    eng::Ref<eng::GameObject> backPos;
    eng::Ref<eng::GameObject> arrows;
    eng::Ref<eng::GameObject> fingr;
    eng::Ref<eng::GameObject> watchVideoIcon;
    /// The shower lesson of the first bath runs (set by the soap).
    bool isTutorialOn = false;
    /// The head stays where it hangs instead of following the finger.
    bool isFixed = false;
    /// Meter raise per step outside the lesson.
    float valueOfWash = 0.1f;
    /// The analytics name of this head.
    std::string showerName;
    /// The water.
    eng::Ref<eng::ParticleSystem> ps;

    void start() override;
    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void onApplicationPause(bool paused) override;

    /// Shows the hint arrows from the bath after the towel lesson on, once a soap has touched the
    /// lather in this visit (before it the water only plays); hides them otherwise.
    void showArrowsIfDue();
    /// The video was watched: the head can be used.
    void makeshowerAvailable();
    eng::Routine increaceValueOfBath();

  private:
    TubManager* tubManager() const;
};

}  // namespace game
