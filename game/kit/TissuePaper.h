#pragma once
// A paper from the tissue box. The first pick-up of each paper puts the next one in the box; a
// room whose manager is a TissueWatcher hears of every pick-up and release.
#include "engine/audio/AudioSource.h"
#include "game/kit/Paper.h"

namespace game {

class Tissue;
class TissueWatcher;

class TissuePaper : public Paper {
  public:
    eng::Ref<Tissue> tissue;
    /// This paper has made its successor.
    bool isGenrated = false;
    eng::Ref<eng::AudioSource> cleanSound;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

  private:
    TissueWatcher* watcher() const;
};

}  // namespace game
