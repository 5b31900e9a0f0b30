/*
 * Keeps a flag up while a held item touches an open shelf, and puts a released item under one of
 * three levels chosen by its world height. The collision callbacks change nothing but the flag.
 * Placing runs separately through placeItemOnHolder: the base holder handles the item first, then
 * the level is looked up and the item is turned, reparented and moved.
 */
#include "game/framework/holders/PlacementHolder.h"

#include <SDL.h>

#include "engine/tween/Tween.h"
#include "game/framework/touch/Touch_Drag.h"

namespace game {

bool PlacementHolder::accepts(const eng::Collision2D& c) const {
    // The same test guards the exit, so the exit of an item that is no longer held leaves the flag
    // as it was.
    if (!isOpened || !c.gameObject) return false;
    auto* drag = c.gameObject->getComponent<Touch_Drag>();
    return drag && drag->isPointerDown;
}

void PlacementHolder::onCollisionEnter2D(eng::Collision2D& collision) {
    if (accepts(collision)) isTriggerd = true;
}

void PlacementHolder::onCollisionStay2D(eng::Collision2D& collision) {
    if (accepts(collision)) isTriggerd = true;
}

void PlacementHolder::onCollisionExit2D(eng::Collision2D& collision) {
    if (accepts(collision)) isTriggerd = false;
}

eng::Transform* PlacementHolder::levelFor(float worldY) const {
    for (const auto& level : positions)
        if (!level) return nullptr;
    if (positions.size() < 3) return nullptr;
    // With levels at 3, 1 and -1, an item let go at 1.5 goes to the second, and one at -4 still
    // goes to the third.
    if (worldY >= positions[0]->transform().position().y) return &positions[0]->transform();
    if (worldY >= positions[1]->transform().position().y) return &positions[1]->transform();
    return &positions[2]->transform();
}

void PlacementHolder::placeItemOnHolder(eng::GameObject& item) {
    placeOnLevel(item, true);
}

void PlacementHolder::placeOnLevel(eng::GameObject& item, bool slideToLevel) {
    Holder::placeItemOnHolder(item);
    auto* drag = item.getComponent<Touch_Drag>();
    eng::Vec3 at = item.transform().position();
    eng::Transform* level = levelFor(at.y);
    if (!drag || !level) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "shelf '%s' cannot take '%s'",
                    gameObject().name().c_str(), item.name().c_str());
        return;
    }
    item.transform().setRotationZ(drag->placementRotation);
    item.transform().setParent(level, true);
    if (slideToLevel)
        eng::Tween::move(item.transform(), {at.x, level->position().y, 0.0f}, kPlaceSeconds);
    // The scale is set through a zero-second tween, whose completion tells the item it was placed.
    eng::Tween::scale(item.transform(), {drag->defaultScale, 1.0f, 1.0f}, 0.0f)
        .onComplete([drag = eng::Ref<Touch_Drag>(drag), self = eng::Ref<PlacementHolder>(this)] {
            if (drag && self) drag->doChangesOnPlacement(*self);
        });
}

}  // namespace game
