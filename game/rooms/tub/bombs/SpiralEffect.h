#pragma once
// The spiral bomb's sparkles: every 3 to 5 s they change size and sweep along one of the tub's
// four paths ("path0" to "path3", in their parent's units), back and forth. Hiding them ends the
// sweeping for the visit.
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace game {

class SpiralEffect : public eng::Component {
  public:
    /// Seconds of one run along a path.
    static constexpr float kRunSeconds = 2.0f;
    /// The paths it sweeps along, "path0" and on.
    static constexpr int kPaths = 4;

    void start() override;
    /// A new particle size and a new path.
    void startMoving();

  private:
    eng::Routine sweep();
};

}  // namespace game
