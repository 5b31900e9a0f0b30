/*
 * Scrolls the dream strip with three routines that share isMoving: one shifts the track, one adds
 * pieces and one trims the oldest. Each new piece is set against the last entry of trackClones, so
 * that list needs a live piece before startMoveTrack is called. deleteAll clears the flag, and a
 * waiting routine ends when it next wakes.
 */
#include "game/rooms/bedroom/RacingTrack.h"

#include <SDL.h>

namespace game {

void RacingTrack::startMoveTrack() {
    isMoving = true;
    startRoutine(startTrackMoving());
    startRoutine(startGenerateTrack());
    startRoutine(startDeletingTrack());
}

void RacingTrack::deleteAll() {
    isMoving = false;
    trackClones.clear();
    if (!parent) return;
    eng::Transform& pieces = parent->transform();
    for (int i = 0; i < pieces.childCount(); ++i)
        eng::GameObject::destroy(&pieces.child(i)->gameObject());
}

eng::Routine RacingTrack::startTrackMoving() {
    if (!track) co_return;
    xpos = track->transform().position().x;
    while (isMoving && track) {
        xpos -= kStep;
        const eng::Vec3 at = track->transform().position();
        // The height is read afresh at each step while x runs on from xpos: from 2.0 it goes to
        // 1.95, then 1.90.
        track->transform().setPosition({xpos, at.y, 0.0f});
        co_await eng::waitSeconds(kStepSeconds);
    }
}

eng::Routine RacingTrack::startGenerateTrack() {
    while (isMoving) {
        // Destroyed pieces leave the list first, so that back() below is a live one.
        std::erase_if(trackClones, [](const eng::Ref<eng::GameObject>& p) { return !p; });
        if (trackClones.empty() || !trackClone || !parent) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "the dream strip has no piece to grow from; it stops growing");
            co_return;
        }
        eng::Transform& last = trackClones.back()->transform();
        // The end is read at the moment of adding because the strip keeps moving; a piece without
        // a child gives its own position instead.
        const eng::Vec3 end = last.childCount() > 0 ? last.child(0)->position() : last.position();
        eng::GameObject* piece =
            eng::GameObject::instantiate(*trackClone.get(), &parent->transform());
        if (piece) {
            piece->transform().setPosition(end);
            piece->transform().setLocalScale({1.0f, kPieceHeight, 1.0f});
            piece->setActive(true);
            trackClones.emplace_back(piece);
        }
        co_await eng::waitSeconds(kGrowSeconds);
    }
}

eng::Routine RacingTrack::startDeletingTrack() {
    while (isMoving) {
        co_await eng::waitSeconds(kTrimSeconds);
        // The strip may have been stopped during the long wait.
        if (!isMoving) co_return;
        // The list and the children of parent are counted separately, and each loses at most one
        // entry a pass: five become four.
        if (int(trackClones.size()) > kKeptPieces) trackClones.erase(trackClones.begin());
        if (parent && parent->transform().childCount() > kKeptPieces)
            eng::GameObject::destroy(&parent->transform().child(0)->gameObject());
    }
}

}  // namespace game
