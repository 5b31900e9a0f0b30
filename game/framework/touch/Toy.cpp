/*
 * Remembers what a floating toy was in when it was picked up and, if no holder takes it, sends it
 * back there instead of to the rest heights.
 */
#include "game/framework/touch/Toy.h"

#include "engine/tween/Tween.h"

namespace game {

void Toy::onPointerDown(eng::PointerEventData& e) {
    // Must come before the base call, which clears isOnWater and may change the parent.
    if (isOnWater && transform().parent()) floatParent_ = &transform().parent()->gameObject();
    Floater::onPointerDown(e);
}

void Toy::placeItemOnPosition() {
    if (!floatParent_) {
        Touch_Drag::placeItemOnPosition();
        return;
    }
    transform().setParent(&floatParent_->transform(), true);
    transform().setRotationZ(placementRotation);
    transform().setLocalScale({defaultScale, 1.0f, 1.0f});
    eng::Tween::localMove(transform(), posOffset, kSettleSeconds)
        .onComplete([self = eng::Ref<Toy>(this)] {
            if (!self) return;
            // Bobbing resumes after the move, since update would otherwise overwrite the tweened
            // position.
            self->isOnWater = true;
            self->playItemDropSound();
        });
}

}  // namespace game
