/*
 * Plays the robot's sound on each tap, then one randomly picked clip, provided it has an animation
 * and the list of names is not empty.
 */
#include "game/rooms/playarea/Robort.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

namespace game {

void Robort::onPointerClick(eng::PointerEventData&) {
    if (audioSource) audioSource->play();
    auto* animation = getComponent<eng::Animation>();
    if (!animation || robortAnimation.empty()) return;
    int i = eng::Engine::get().random().range(0, static_cast<int>(robortAnimation.size()));
    animation->play(robortAnimation[static_cast<size_t>(i)]);
}

}  // namespace game
