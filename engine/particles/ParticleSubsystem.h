#pragma once
// Moves every active particle system once a frame, in the AfterUpdate phase, by the frame's
// scaled time (a time scale of 0 freezes them), in the order they became active.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace eng {

class ParticleSystem;

class ParticleSubsystem : public Subsystem {
  public:
    /// The particle subsystem of the running engine, or null (said once in the log).
    static ParticleSubsystem* current();

    void onPhase(FramePhase phase) override;
    /// Number of active particle systems.
    int systemCount() const;

  private:
    friend class ParticleSystem;
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);

    std::vector<Ref<ParticleSystem>> systems_;
    bool advancing_ = false;
};

}  // namespace eng
