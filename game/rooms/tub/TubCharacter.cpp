/*
 * Answers a tap with a laugh or a happy bath reaction. The laugh needs a TubManager without soap
 * applied and a random draw of 1, and a delayed call ends it after two seconds.
 */
#include "game/rooms/tub/TubCharacter.h"

#include "engine/core/Engine.h"
#include "game/rooms/tub/TubManager.h"

namespace game {

namespace {

constexpr float kLaughSeconds = 2.0f;

}  // namespace

void TubCharacter::characterIsClicked() {
    auto* tub = dynamic_cast<TubManager*>(gameManager.get());
    if (tub && !tub->isSoapApplied && eng::Engine::get().random().range(1, 4) == 1) {
        playLaughingAnimation();
        invoke([this] { changeAnimToIdleState(); }, kLaughSeconds, "changeAnimToIdleState");
        return;
    }
    playClickHappyAnimation();
}

void TubCharacter::playClickHappyAnimation() {
    currentExpressionNumber = randomExpression();
    playHappySoundOfCharacter();
    playBathAnimation();
}

}  // namespace game
