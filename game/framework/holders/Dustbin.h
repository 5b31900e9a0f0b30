#pragma once
// The bin: its lid opens while a paper hovers over it, and a paper let go there drops in,
// shrinks away with a puff and is gone as the lid closes.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/framework/holders/Holder.h"

namespace game {

class Dustbin : public Holder {
  public:
    /// Seconds of each step of the swallow.
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kCloseAfterSeconds = 0.5f;

    /// The opening, then the inside.
    std::vector<eng::Ref<eng::GameObject>> position;
    /// Not read.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<eng::AudioSource> audioSource;
    /// Drives the lid by "Dustbin State".
    eng::Ref<eng::Animator> animator;

    void onCollisionEnter2D(eng::Collision2D& collision) override;
    void onCollisionExit2D(eng::Collision2D& collision) override;
    void onCollisionStay2D(eng::Collision2D& collision) override;
    void placeItemOnHolder(eng::GameObject& item) override;
    /// Not called: kept for bins that do something with what they swallow.
    virtual void effectFromItemOnDustbin() {}

  private:
    void setLid(int state);
    eng::Routine swallow(eng::Ref<eng::GameObject> item);
};

}  // namespace game
