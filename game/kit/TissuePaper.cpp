/*
 * Adds the box and the room's manager to a paper's touch handling, then passes each event on to
 * Paper.
 */
#include "game/kit/TissuePaper.h"

#include "engine/render/Image.h"
#include "game/framework/GameManager.h"
#include "game/framework/TouchManager.h"
#include "game/kit/Tissue.h"
#include "game/kit/TissueWatcher.h"

namespace game {

// The manager need not be a TissueWatcher: the cast then gives nullptr, and callers skip their
// notices.
TissueWatcher* TissuePaper::watcher() const {
    if (!touchManager || !touchManager->gameManager) return nullptr;
    return dynamic_cast<TissueWatcher*>(touchManager->gameManager.get());
}

void TissuePaper::onPointerDown(eng::PointerEventData& e) {
    if (isDragable) {
        TissueWatcher* room = watcher();
        // Set once per sheet, so picking the same paper up again does not put another in the box.
        if (!isGenrated) {
            if (room) room->tissueFirstPicked();
            if (tissue) tissue->generateTissue();
            isGenrated = true;
        }
        if (room) room->tissuePicked();
        if (auto* image = getComponent<eng::Image>()) {
            image->setNativeSize();
            image->setAlpha(1.0f);
        }
    }
    Paper::onPointerDown(e);
}

void TissuePaper::onPointerUp(eng::PointerEventData& e) {
    if (TissueWatcher* room = watcher()) room->tissueReleased();
    Paper::onPointerUp(e);
}

}  // namespace game
