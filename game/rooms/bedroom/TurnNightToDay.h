#pragma once
// The alarm clock's tap: it rings and shakes, the moon sets and the sun rises in the window,
// the night fades into day; then the stars are paid, the unicorn wakes and the clock bounces
// away.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"

namespace game {

class CharacterSleep;
class Radio;
class UiManager;

class TurnNightToDay : public eng::Component, public eng::IPointerClickHandler {
  public:
    /// Seconds the morning takes to come, and the clock's bounce and leave.
    static constexpr float kDaySeconds = 2.0f;
    static constexpr float kClockPunchSeconds = 2.0f;
    static constexpr float kClockPunch = 80.0f;
    static constexpr float kClockLeaveSeconds = 0.5f;

    eng::Ref<UiManager> uiManager;
    eng::Ref<CharacterSleep> characterSleep;
    eng::Ref<Radio> radio;
    /// Objects with images that fade in for the day, and out with the night.
    std::vector<eng::Ref<eng::GameObject>> dayObjects, nightObjects;
    eng::Ref<eng::GameObject> moon, sun, clock;
    /// The sun rises to inPos, the moon sets to outPos.
    eng::Ref<eng::GameObject> inPos, outPos;
    eng::Ref<eng::Animation> clockAnimation;
    eng::Sprite normalClock, VibrateClock;
    /// Where the clock leaves to.
    eng::Ref<eng::GameObject> clockPos;
    eng::Ref<eng::AudioSource> clockAudio, clockRemoveAudio;
    bool isOn = false;

    void onPointerClick(eng::PointerEventData& e) override;
    void trunNightToDay();
    void RemoveClock();

  private:
    void showClock(const eng::Sprite& sprite);
};

}  // namespace game
