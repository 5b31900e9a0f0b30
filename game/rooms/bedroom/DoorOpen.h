#pragma once
// A door drawn as a row of frames, the first closed and the last wide open. A tap swings it the
// other way a frame at a time: opening goes on from the frame shown, closing always comes down
// from the open frame.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/framework/clicks/Click_Animate.h"

namespace game {

class DoorOpen : public Click_Animate {
  public:
    /// Seconds each frame of the swing shows.
    static constexpr float kFrameSeconds = 0.2f;

    std::vector<eng::Ref<eng::GameObject>> frames;
    /// The frame shown.
    int count = 0;
    bool isOpen = false;
    eng::AudioClip doorOpen, doorClose;

    void onPointerClick(eng::PointerEventData& e) override;

    virtual void doorOpenPerformAction() {}
    virtual void doorClosePerformAction() {}

  protected:
    void startOpening();
    void startClosing();

  private:
    eng::Routine opening();
    eng::Routine closing();
    void play(const eng::AudioClip& clip);
    void show(int frame, bool shown);
    int lastFrame() const { return int(frames.size()) - 1; }

    eng::RoutineHandle door_;
};

}  // namespace game
