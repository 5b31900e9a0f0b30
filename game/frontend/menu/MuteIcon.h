#pragma once
// The picture beside a volume slider: the speaker (or the note) while the level is heard, the
// same drawing crossed out at 0, so a child sees at a glance that the game is quiet.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class MuteIcon : public eng::Component {
  public:
    eng::Sprite heard, muted;

    /// Shows the drawing for a level (0..1 or 0..the slider's top).
    void show(float level);
};

}  // namespace game
