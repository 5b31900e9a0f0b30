/*
 * Adds the tissue box's work to a paper's press and release: pressing a draggable paper makes its
 * successor and brings up the task bar, and releasing it takes the bar away. Paper still gets both
 * events, draggable or not.
 */
#include "game/rooms/kitchen/TissuePaper.h"

#include "engine/render/Image.h"
#include "game/framework/TouchManager.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/Tissue.h"

namespace game {

void TissuePaper::onPointerDown(eng::PointerEventData& e) {
    if (isDragable) {
        KitchenManager* kitchen = KitchenManager::of(*this);
        // A paper can be picked up several times; isGenrated keeps the later presses from making
        // further papers or replaying the tutorial.
        if (!isGenrated) {
            if (kitchen) kitchen->playTutorialForCleanDirt();
            if (tissue) tissue->generateTissue();
            isGenrated = true;
        }
        if (kitchen) {
            kitchen->activeTaskBar();
            kitchen->setFillBarOfTask();
        }
        if (auto* image = getComponent<eng::Image>()) {
            image->setNativeSize();
            image->setAlpha(1.0f);
        }
    }
    Paper::onPointerDown(e);
}

void TissuePaper::onPointerUp(eng::PointerEventData& e) {
    if (KitchenManager* kitchen = KitchenManager::of(*this)) kitchen->disableTaskBar();
    Paper::onPointerUp(e);
}

}  // namespace game
