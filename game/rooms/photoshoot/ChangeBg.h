#pragma once
// The backdrop of the photo shoot: each tap of the backdrop button shows one of the backdrops at
// random (the same one may come again) with its sound.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class ChangeBg : public eng::Component {
  public:
    std::vector<eng::Sprite> bgs;
    eng::Ref<eng::AudioSource> soundOfBg;

    void changeBG();
};

}  // namespace game
