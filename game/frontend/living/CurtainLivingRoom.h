#pragma once
// The window's curtain. A tap draws it and the room goes dark for the night: the window shows
// the moon, the lamps light up and the sun's patch leaves the floor; the next tap opens it again.
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class CurtainLivingRoom : public Click_Animate {
  public:
    /// The sunlight on the floor, there only while the curtain is open.
    eng::Ref<eng::GameObject> floor;
    /// What looks different in the dark; each takes the sprite of the same index below.
    std::vector<eng::Ref<eng::Image>> effectiveThings;
    std::vector<eng::Sprite> lightOnSprites, lightOffSprites;

    void start() override;
    void onPointerClick(eng::PointerEventData& e) override;

  private:
    void paint(const std::vector<eng::Sprite>& sprites);
};

}  // namespace game
