/*
 * Gives the piano its own pointer steps on top of PlayingInstrument: down lifts it, drag follows
 * the finger within height limits, and up hands over to release.
 */
#include "game/rooms/playarea/PionDragDrop.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {

// The lowest world y the carried piano reaches.
constexpr float kLowestY = -2.5f;

}  // namespace

void PionDragDrop::onPointerDown(eng::PointerEventData&) {
    isMoving = true;
    if (!isDragable) return;
    // A tween still running would go on writing the position and pull the piano away from the
    // finger.
    eng::Tween::killTweensOf(transform());
    liftInPlace();
    eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y + kPickRaise, 0.0f});
    doChangesOnPick();
}

void PionDragDrop::onDrag(eng::PointerEventData& e) {
    if (!isDragable) return;
    isMoving = true;
    followPointer(e, kFingerOffsetPx, kLowestY, kTopY);
}

void PionDragDrop::onPointerUp(eng::PointerEventData&) {
    release();
}

void PionDragDrop::placeItemOnPosition() {
    if (pianoPos) transform().setPosition(pianoPos->transform().position());
}

}  // namespace game
