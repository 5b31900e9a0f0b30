/*
 * Runs a spray's press, drag and release. The press starts a routine that shows the mist and
 * repeats the hiss for as long as isMoving holds; the release clears that flag, which ends the
 * loop, and tweens the spray home. While locked, all three handlers return at once.
 */
#include "game/rooms/toilet/Spray.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "game/core/VelvetmaneGameEvents.h"

namespace game {

void Spray::onPointerDown(eng::PointerEventData& e) {
    if (!isUnlocked) return;
    // Has to be true before the routine first tests it, or the loop would end without a hiss.
    isMoving = true;
    if (hissing_) stopRoutine(hissing_);
    hissing_ = startRoutine(playSpraySound());
    Touch_Drag::onPointerDown(e);
}

void Spray::onDrag(eng::PointerEventData& e) {
    if (!isUnlocked) return;
    Touch_Drag::onDrag(e);
}

void Spray::onPointerUp(eng::PointerEventData&) {
    if (!isUnlocked) return;
    if (sprayParticle) sprayParticle->setActive(false);
    isMoving = false;
    removeRigiBodyComponent();
    placeItemOnOriginalPosition();
}

void Spray::AddRigidBodyToChildObjects() {
    // The base method runs with holdSound emptied, so it finds no clip there, and the clip is then
    // put back for the next hiss.
    const eng::AudioClip hiss = std::exchange(holdSound, {});
    Touch_Drag::AddRigidBodyToChildObjects();
    holdSound = hiss;
}

void Spray::placeItemOnOriginalPosition() {
    if (!orignalPos) return;
    eng::Tween::killTweensOf(transform());
    eng::Tween::move(transform(), orignalPos->transform().position(), kReturnSeconds)
        .onComplete([self = eng::Ref<Spray>(this)] {
            if (!self) return;
            if (self->parent) self->transform().setParent(&self->parent->transform(), true);
            self->playItemDropSound();
        });
}

eng::Routine Spray::playSpraySound() {
    if (VelvetmaneGameEvents::instace) VelvetmaneGameEvents::instace->Toilet_Item_Name(sprayName);
    if (sprayParticle) sprayParticle->setActive(true);
    while (isMoving) {
        if (audioSource && !holdSound.isEmpty()) {
            audioSource->clip = holdSound;
            audioSource->play();
        }
        co_await eng::waitSeconds(kHissSeconds);
    }
}

}  // namespace game
