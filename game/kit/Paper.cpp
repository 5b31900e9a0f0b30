/*
 * Picks the tissue's drawing on press and release, then passes the event on to the drag.
 */
#include "game/kit/Paper.h"

namespace game {

void Paper::onPointerDown(eng::PointerEventData& e) {
    showSprite(isUSed ? through : holding);
    Touch_Drag::onPointerDown(e);
}

void Paper::onPointerUp(eng::PointerEventData& e) {
    if (isUSed) showSprite(through);
    Touch_Drag::onPointerUp(e);
}

}  // namespace game
