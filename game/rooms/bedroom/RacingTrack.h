#pragma once
// The dream strip's ground: it scrolls left a little every frame, gains a piece at its right
// end every two seconds and, once it has more than four, lets its oldest go every nine.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

class RacingTrack : public eng::Component {
  public:
    /// World units the strip moves left each step (at most one step a frame).
    static constexpr float kStep = 0.05f;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kGrowSeconds = 2.0f;
    static constexpr float kTrimSeconds = 9.0f;
    static constexpr int kKeptPieces = 4;
    /// A new piece's local scale: the strip is a little flatter than it is wide.
    static constexpr float kPieceHeight = 0.8f;

    /// The template of a piece; its first child marks its right end.
    eng::Ref<eng::GameObject> trackClone;
    /// What moves.
    eng::Ref<eng::GameObject> track;
    /// The pieces in order, the oldest first; the room gives the first ones.
    std::vector<eng::Ref<eng::GameObject>> trackClones;
    /// Where new pieces hang.
    eng::Ref<eng::GameObject> parent;
    float xpos = 0.0f;
    bool isMoving = false;

    void startMoveTrack();
    /// Stops the strip and takes every piece away.
    void deleteAll();

  private:
    eng::Routine startTrackMoving();
    eng::Routine startGenerateTrack();
    eng::Routine startDeletingTrack();
};

}  // namespace game
