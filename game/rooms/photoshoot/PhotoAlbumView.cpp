#include "game/rooms/photoshoot/PhotoAlbumView.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/framework/UiManager.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"
#include "game/rooms/photoshoot/PhotoPicture.h"

namespace game {

void PhotoAlbumView::open() {
    if (openSound) openSound->play();
    if (uiManager) uiManager->hideMainUI();
    if (panel) panel->setActive(true);
    const std::vector<std::string> photos = PhotoAlbum::get().photos();
    // Photos only ever join the end; anything else (a file gone) builds the row again.
    const bool grown =
        photos.size() >= shown_.size() && std::equal(shown_.begin(), shown_.end(), photos.begin());
    if (!grown) {
        // The marker rides on a small photo; it stays when they go.
        if (chosenMarker && panel) chosenMarker->transform().setParent(&panel->transform());
        for (auto& thumb : thumbs_)
            if (thumb) eng::GameObject::destroy(thumb.get());
        thumbs_.clear();
        shown_.clear();
    }
    std::vector<std::string> known = shown_;
    for (const std::string& path : photos)
        if (std::find(known.begin(), known.end(), path) == known.end()) addThumb(path);
    // The row shows its newest photos.
    if (auto* row = rowContent ? rowContent->getComponent<eng::HorizontalLayoutGroup>() : nullptr)
        row->arrange();
    if (rowScroll) rowScroll->setHorizontalNormalizedPosition(1.0f);
    if (emptyNote) emptyNote->setActive(shown_.empty());
    if (bigPhoto) bigPhoto->gameObject().setActive(!shown_.empty());
    if (chosenMarker) chosenMarker->setActive(!shown_.empty());
    if (!shown_.empty()) showPhoto(shown_.size() - 1);
}

void PhotoAlbumView::close() {
    if (openSound) openSound->play();
    if (panel) panel->setActive(false);
    if (uiManager) uiManager->showMainUI();
}

void PhotoAlbumView::addThumb(const std::string& path) {
    if (!rowContent) return;
    eng::GameObject* thumb = eng::GameObject::create("Album Photo", &rowContent->transform());
    auto* picture = thumb->addComponent<PhotoPicture>();
    if (!picture->show(path, thumbBox, thumbPixels)) {
        eng::GameObject::destroy(thumb);  // a damaged photo: skipped, and said so by the album
        return;
    }
    picture->raycastTarget = true;
    if (thumbFrame) {
        eng::GameObject* frame = eng::GameObject::create("Frame", &thumb->transform());
        auto* image = frame->addComponent<eng::Image>();
        image->sprite = thumbFrame;
        image->setNativeSize();
        image->raycastTarget = false;
    }
    const size_t index = shown_.size();
    thumb->addComponent<eng::Button>()->onClick.addListener(
        [self = eng::Ref<PhotoAlbumView>(this), index] {
            if (!self) return;
            if (self->thumbSound) self->thumbSound->play();
            self->showPhoto(index);
        });
    shown_.push_back(path);
    thumbs_.emplace_back(thumb);
}

void PhotoAlbumView::showPhoto(size_t i) {
    if (i >= shown_.size() || !bigPhoto) return;
    bigPhoto->show(shown_[i], bigBox, bigPixels);
    if (chosenMarker && thumbs_[i]) {
        chosenMarker->transform().setParent(&thumbs_[i]->transform());
        chosenMarker->transform().setPosition(thumbs_[i]->transform().position());
    }
}

std::string PhotoAlbumView::bigPath() const {
    return bigPhoto && bigPhoto->gameObject().activeSelf() ? bigPhoto->path() : std::string();
}

}  // namespace game
