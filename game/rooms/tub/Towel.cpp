/*
 * Swaps the towel's picture between held and folded and shows the towel bar during the hold. The
 * press closes the running hint first, because playUseTowelTutorial may then open a new one.
 */
#include "game/rooms/tub/Towel.h"

#include "engine/render/Image.h"
#include "game/framework/UiManager.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/WaterSlpashes.h"

namespace game {

void Towel::onPointerDown(eng::PointerEventData& e) {
    TubManager* manager = tubManager();
    if (manager && manager->uiManager) manager->uiManager->offTutorial();
    showSprite(holdingSprite);
    if (manager) {
        manager->playUseTowelTutorial();
        manager->activeTaskBarTowell();
        // The bar shows dryness: a fadeValue of 0.25 fills it to 0.75.
        if (manager->towellBar && manager->waterSlpashes)
            manager->towellBar->fillAmount = 1.0f - manager->waterSlpashes->fadeValue;
    }
    M_Touch_Drag::onPointerDown(e);
}

void Towel::onPointerUp(eng::PointerEventData&) {
    showSprite(placeSprite);
    if (TubManager* manager = tubManager()) manager->disableTaskBarTowell();
    if (isDragable) {
        isMoving = false;
        placeItemOnOriginalPosition();
    }
    removeRigiBodyComponent();
}

}  // namespace game
