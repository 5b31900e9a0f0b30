#pragma once
// The bedroom. The lamp on the bedside table starts the night: the unicorn snuggles under its
// blanket, the sleep meter empties and then fills again in twenty steps of a second while sheep
// hop along the dream strip above the bed. With a full meter the alarm clock drops in; its tap
// brings the morning, the stars and a happy unicorn. Once per visit.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class LambProduction;

class SleepingRoomManager : public GameManager, public HintSource {
  public:
    /// Each raise of the sleep meter while the unicorn sleeps, and the wait after it.
    static constexpr float kSleepStep = 0.05f;
    static constexpr float kSleepStepSeconds = 1.0f;

    eng::Ref<LambProduction> lambProduction;
    /// Where the hand points at the start (the lamp) and at the first sheep.
    eng::Ref<eng::GameObject> moonClickPos;
    eng::Ref<eng::GameObject> sheepClickPos;
    /// The unicorn's sleepy breathing while the meter fills.
    eng::Ref<eng::AudioSource> sleepAudio;
    /// Sleeping has started in this visit.
    bool isDone = false;

    void startGame() override;

    void playsheepClickTutorial();
    /// Once per visit: the meter empties, then fills while the sheep run.
    void startSleeping();

    /// A stuck child is shown the lamp before the night, the sheep during it and the alarm
    /// clock once it has dropped in.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    eng::Routine startComplitingSleep();
};

}  // namespace game
