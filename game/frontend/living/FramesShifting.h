#pragma once
// The picture frames on the wall. A tap gives every frame another picture from the pool, never
// one picture twice in a tap, with a shuffling sound. The pool gets every picture again on each
// tap and keeps what the last tap left over, so a picture the frames had a while ago comes back
// more often than one they just showed.
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class FramesShifting : public Click_Animate {
  public:
    std::vector<eng::Ref<eng::Image>> frames;
    /// Every picture there is.
    std::vector<eng::Sprite> framesSprites;
    /// The pictures still to be drawn from.
    std::vector<eng::Sprite> frameList;

    void onPointerClick(eng::PointerEventData& e) override;
};

}  // namespace game
