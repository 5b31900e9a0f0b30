/*
 * Default behaviour for holders: contacts are ignored, and placing an item lowers the flag without
 * moving it.
 */
#include "game/framework/holders/Holder.h"

namespace game {

void Holder::onCollisionEnter2D(eng::Collision2D&) {}

void Holder::onCollisionExit2D(eng::Collision2D&) {}

void Holder::onCollisionStay2D(eng::Collision2D&) {}

void Holder::placeItemOnHolder(eng::GameObject&) {
    isTriggerd = false;
}

}  // namespace game
