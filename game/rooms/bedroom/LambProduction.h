#pragma once
// The sheep of the dream strip: while the unicorn sleeps a sheep comes every second, each with
// the next note of the strip's cycle, and hops across in ten seconds. When the sleep is full
// the sheep and the strip go, and the alarm clock drops in with a boing.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace game {

class LambClick;
class RacingTrack;
class UiManager;

class LambProduction : public eng::Component {
  public:
    /// Seconds between two sheep.
    static constexpr float kSheepSeconds = 1.0f;
    /// The clock's drop, and its bounce where it lands.
    static constexpr float kClockDropSeconds = 0.5f;
    static constexpr float kClockPunchSeconds = 1.0f;
    static constexpr float kClockPunch = 80.0f;

    eng::Ref<UiManager> uiManager;
    /// The sheep template.
    eng::Ref<LambClick> lampClick;
    eng::Ref<RacingTrack> racingTrack;
    /// The sheep on their way.
    std::vector<eng::Ref<eng::GameObject>> lambs;
    eng::Ref<eng::GameObject> clock;
    /// The dream's frame and sky, shown while the sheep run.
    std::vector<eng::Ref<eng::GameObject>> sheet;
    /// Where the clock drops to.
    eng::Ref<eng::GameObject> clockPos;
    /// Where new sheep hang.
    eng::Ref<eng::GameObject> parent;
    /// The note icons, handed to the sheep in turn.
    std::vector<eng::Sprite> musicSigns;
    eng::Ref<eng::AudioSource> sleepMusic, clockAppearSound;
    bool isProductionOn = false;
    bool isDone = false;
    /// The note the next sheep carries.
    int musicCount = 0;

    /// Once per visit: the dream shows, the strip scrolls and the sheep start coming.
    void startProduction();
    /// The sheep and the strip go; the clock comes.
    void sleepCompleted();
    void ProduceLamb();

  private:
    eng::Routine StartCloning();
    void clockLanded();
};

}  // namespace game
