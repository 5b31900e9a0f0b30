#pragma once
// The big sweet of a bath bomb. A copy of it wobbles, swells and shakes, its pieces fly out to
// the splashes on the water and the splashes appear; then the copy dives into the water with a
// burst of particles and is gone. The sweet itself stays unseen; the splashes stay until the
// next burst.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace game {

class CandyEffect : public eng::Component {
  public:
    /// At least four clips of the sweet's Animation: wobble, swell, shake, burst.
    std::vector<std::string> AnimationNames;
    /// At least as many as the sweet has pieces (direct children).
    std::vector<eng::Ref<eng::GameObject>> splashes;
    /// Where the copy dives in, and the burst it makes there.
    eng::Ref<eng::ParticleSystem> ps;
    /// Plays burstClip as the pieces fly; outside the copy, which goes before the sound ends.
    eng::Ref<eng::AudioSource> burstSound;
    eng::AudioClip burstClip;

    void startGivingEffect();

  private:
    static constexpr int kClips = 4;
    /// Run by the copy on itself.
    eng::Routine burst();
    /// The images of this object and of its direct children.
    void setImagesEnabled(bool enabled);
};

}  // namespace game
