/*
 * Plays one spoonful as a chain of tweens: the spoon tilts on its way to the mouth, its porridge
 * shrinks away, then the spoon levels out, goes back to the bowl and refills while the level
 * sinks. Each stage starts in the completion callback of the one before it, so their order holds
 * whatever the durations. isDragable goes false at the start and comes back once the level has
 * settled, unless that spoonful finished the bowl.
 */
#include "game/rooms/kitchen/Mixture.h"

#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/rooms/kitchen/CharacterEating.h"
#include "game/rooms/kitchen/Plate.h"

namespace game {

namespace GC = GameConstants;

void Mixture::eatItem() {
    eatMixture();
}

void Mixture::eatMixture() {
    isDragable = false;
    if (eatCharacter) {
        eatCharacter->setSurpriseMouth();
        if (eatCharacter->characterAnimator)
            eatCharacter->characterAnimator->setInteger(std::string(GC::characterState),
                                                        GC::Eating2Anim);
    }
    if (spoonPositionOnCharacter)
        eng::Tween::move(transform(), spoonPositionOnCharacter->transform().position(),
                         kToMouthSeconds);
    eng::Ref<Mixture> self(this);
    // The move and the tilt share kToMouthSeconds, so the end of the tilt also marks the arrival
    // at the mouth. The callbacks test self because the spoon can be gone by the time a tween
    // ends.
    eng::Tween::rotateZ(transform(), kTiltDegrees, kToMouthSeconds).onComplete([self] {
        if (!self || !self->mixtureInSpoon) return;
        eng::Tween::scale(self->mixtureInSpoon->transform(), 0.0f, kSwallowSeconds)
            .onComplete([self] {
                if (!self) return;
                if (self->dirt) eng::Tween::fade(*self->dirt, 1.0f, kSwallowSeconds);
                if (self->eatCharacter) self->eatCharacter->playHappyAnimation();
                eng::Tween::rotateZ(self->transform(), 0.0f, kToMouthSeconds).onComplete([self] {
                    if (self) self->backToBowl();
                });
            });
    });
}

void Mixture::backToBowl() {
    if (!mixtureInBowl || !orignalPos) return;
    if (eng::Transform* bowl = mixtureInBowl->transform().parent())
        transform().setParent(bowl, true);
    eng::Tween::move(transform(), orignalPos->transform().position(), kReturnSeconds)
        .onComplete([self = eng::Ref<Mixture>(this)] {
            if (self) self->afterSpoonful();
        });
}

void Mixture::afterSpoonful() {
    playItemDropSound();
    // From the default level 0, the first spoonful passes this test and lowers the level to -10;
    // the second finds -10, which is not above kBottom, and finishes the bowl.
    if (mixtureAmount > kBottom) {
        mixtureAmount -= kSpoonful;
        if (mixtureInSpoon) eng::Tween::scale(mixtureInSpoon->transform(), 1.0f, kRefillSeconds);
        eng::Tween::localMoveY(mixtureInBowl->transform(), mixtureAmount, kRefillSeconds)
            .onComplete([self = eng::Ref<Mixture>(this)] {
                if (self) self->isDragable = true;
            });
        return;
    }
    if (plate) plate->makePlateFree();
    sendNextItems();
    if (eng::Transform* bowl = mixtureInBowl->transform().parent())
        eng::GameObject::destroy(&bowl->gameObject());
}

}  // namespace game
