/*
 * Contact with an Item raises isTriggerd and parting lowers it. Placement turns the item to its
 * default rotation, parents it to the hook and slides it to the hook's height; the placement
 * changes wait until the slide ends.
 */
#include "game/framework/holders/HangHolder.h"

#include <SDL.h>

#include "engine/tween/Tween.h"
#include "game/framework/touch/Item.h"

namespace game {

namespace {

Item* itemOf(const eng::Collision2D& c) {
    return c.gameObject ? c.gameObject->getComponent<Item>() : nullptr;
}

}  // namespace

void HangHolder::onCollisionEnter2D(eng::Collision2D& collision) {
    if (itemOf(collision)) isTriggerd = true;
}

void HangHolder::onCollisionStay2D(eng::Collision2D& collision) {
    // One item leaving lowers the flag even if another still touches; the moving one raises it
    // again here.
    if (Item* item = itemOf(collision); item && item->isMoving) isTriggerd = true;
}

void HangHolder::onCollisionExit2D(eng::Collision2D& collision) {
    if (itemOf(collision)) isTriggerd = false;
}

void HangHolder::placeItemOnHolder(eng::GameObject& item) {
    isTriggerd = false;
    auto* drag = item.getComponent<Touch_Drag>();
    if (!position || !drag) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "hook '%s' cannot hang '%s'",
                    gameObject().name().c_str(), item.name().c_str());
        return;
    }
    float x = item.transform().position().x;
    item.transform().setRotationZ(drag->defaultRotation);
    item.transform().setParent(&position->transform(), true);
    // Only the height changes to the hook's: an item let go at x 2, y 1 under a hook at y 3 ends
    // at x 2, y 3.
    eng::Tween::move(item.transform(), {x, position->transform().position().y, 0.0f}, kHangSeconds)
        .onComplete([drag = eng::Ref<Touch_Drag>(drag), self = eng::Ref<HangHolder>(this)] {
            if (!drag) return;
            drag->transform().setLocalScale({1.0f, 1.0f, 1.0f});
            // If the hook is gone by then, the item still gets its scale back but skips the
            // placement changes.
            if (self) drag->doChangesOnPlacement(*self);
        });
}

}  // namespace game
