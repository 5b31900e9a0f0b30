#pragma once
// A paper from the tissue box. The first pick-up of each paper puts the next one in the box; in
// the kitchen it also shows how much dirt is left and, once, how to wipe.
#include "engine/audio/AudioSource.h"
#include "game/rooms/kitchen/Paper.h"

namespace game {

class Tissue;

class TissuePaper : public Paper {
  public:
    eng::Ref<Tissue> tissue;
    /// This paper has made its successor.
    bool isGenrated = false;
    eng::Ref<eng::AudioSource> cleanSound;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
};

}  // namespace game
