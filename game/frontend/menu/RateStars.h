#pragma once
// The five stars of the rate-us dialog. A tap on a star lights it and every star before it, with
// a chime and a little bounce of the tapped one; the dialog opens with them all unlit.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"

namespace game {

class RateStars : public eng::Component {
  public:
    /// Left to right.
    std::vector<eng::Ref<eng::Image>> stars;
    eng::Sprite lit, unlit;
    eng::Ref<eng::AudioSource> audioSource;
    /// How many stars are lit.
    int shown = 0;

    void onEnable() override;
    /// Lights stars 1 to n (0 puts them all out); a tap on star n calls it.
    void light(int n);
};

}  // namespace game
