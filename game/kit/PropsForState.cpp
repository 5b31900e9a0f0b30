/*
 * Polls the animator's state each frame and starts a props clip only when it differs from the last
 * one.
 */
#include "game/kit/PropsForState.h"

#include <string>

#include "game/core/GameConstants.h"

namespace game {

void PropsForState::update() {
    if (!animator || !props || !clipOf) return;
    const int state = animator->getInteger(std::string(GameConstants::characterState));
    if (state == shownState_) return;
    shownState_ = state;
    props->play(clipOf(state));
}

}  // namespace game
