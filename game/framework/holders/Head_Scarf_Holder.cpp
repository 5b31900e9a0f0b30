/*
 * A moving scarf raises isTriggerd while it touches the stand. Placement lowers the flag, lets the
 * scarf change its look, then parents it and slides it to towelPos.
 */
#include "game/framework/holders/Head_Scarf_Holder.h"

#include <SDL.h>

#include "engine/tween/Tween.h"
#include "game/framework/holders/Head_Scarf.h"

namespace game {

namespace {

bool movingScarf(const eng::Collision2D& c) {
    auto* scarf = c.gameObject ? c.gameObject->getComponent<Head_Scarf>() : nullptr;
    return scarf && scarf->isMoving;
}

}  // namespace

void Head_Scarf_Holder::onCollisionEnter2D(eng::Collision2D& collision) {
    if (movingScarf(collision)) isTriggerd = true;
}

void Head_Scarf_Holder::onCollisionStay2D(eng::Collision2D& collision) {
    if (movingScarf(collision)) isTriggerd = true;
}

void Head_Scarf_Holder::onCollisionExit2D(eng::Collision2D& collision) {
    // A scarf already let go does not lower the flag here; placeItemOnHolder does that itself.
    if (movingScarf(collision)) isTriggerd = false;
}

void Head_Scarf_Holder::placeItemOnHolder(eng::GameObject& item) {
    isTriggerd = false;
    auto* scarf = item.getComponent<Touch_Drag>();
    if (!scarf || !towelPos) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "stand '%s' cannot take '%s'",
                    gameObject().name().c_str(), item.name().c_str());
        return;
    }
    // The call is virtual, so a Head_Scarf shows its onStand sprite at once, before the slide
    // begins.
    scarf->doChangesOnPlacement(*this);
    item.transform().setParent(&transform(), true);
    // Local scale is relative to the parent, so it is set only after the stand has become the
    // parent.
    item.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    eng::Tween::move(item.transform(), towelPos->transform().position(), kHangSeconds);
}

}  // namespace game
