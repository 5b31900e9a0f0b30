/*
 * Keeps a row of thumbnails in step with the album folder and shows one photo large. shown_
 * (paths) and thumbs_ (objects) run in parallel: index i means the same photo in both, so
 * addThumb() and dropThumb() change them together. open() compares shown_ with the folder, adds
 * what is missing, opens the newest photo and starts readThumbs(), which fills the waiting
 * thumbnails over the following frames. Reading can therefore overlap with taps or another open().
 */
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
    // Dropping from the end empties shown_ as well, so every photo below counts as new. This also
    // happens after a damaged photo left the middle of the row: with 1 and 3 shown and 1, 2, 3 in
    // the folder, the row is rebuilt and 2 is tried again.
    if (!grown)
        while (!thumbs_.empty()) dropThumb(thumbs_.size() - 1);
    std::vector<std::string> known = shown_;
    for (const std::string& path : photos)
        if (std::find(known.begin(), known.end(), path) == known.end()) addThumb(path);
    showNewest();
    arrangeRow();
    // The row shows its newest photos.
    if (rowScroll) rowScroll->setHorizontalNormalizedPosition(1.0f);
    if (emptyNote) emptyNote->setActive(shown_.empty());
    if (bigPhoto) bigPhoto->gameObject().setActive(!shown_.empty());
    if (chosenMarker) chosenMarker->setActive(!shown_.empty());
    // One pass at a time. A pass still running looks for waiting photos afresh each frame, so it
    // picks up the thumbnails just added.
    if (!reading_) startRoutine(readThumbs());
}

// Works back from the end until a photo reads. A failed show() leaves the large picture's path
// empty, which is the sign to drop that photo and try the one before it; without a large picture
// there is nothing to test, so it stops at once.
void PhotoAlbumView::showNewest() {
    while (!shown_.empty()) {
        showPhoto(shown_.size() - 1);
        if (!bigPhoto || !bigPhoto->path().empty()) return;
        dropThumb(shown_.size() - 1);  // a damaged photo: skipped, and said so by the album
    }
}

eng::Routine PhotoAlbumView::readThumbs() {
    reading_ = true;
    for (size_t i = newestWaiting(); i < thumbs_.size(); i = newestWaiting()) {
        // readWaiting() ends the waiting state whether or not the file reads, so no thumbnail is
        // picked twice. The index is looked up again after each pause because open() may have
        // changed the row meanwhile.
        if (!thumbs_[i]->getComponent<PhotoPicture>()->readWaiting()) {
            dropThumb(i);  // a damaged photo: skipped, and said so by the album
            arrangeRow();
        }
        co_await eng::nextFrame();
    }
    reading_ = false;
}

size_t PhotoAlbumView::newestWaiting() const {
    // The test comes before the decrement, so i runs from the last index to 0 without the unsigned
    // value wrapping, and an empty row is skipped.
    for (size_t i = thumbs_.size(); i-- > 0;) {
        const auto* picture = thumbs_[i] ? thumbs_[i]->getComponent<PhotoPicture>() : nullptr;
        if (picture && picture->isWaiting()) return i;
    }
    return thumbs_.size();
}

// Needs i below the row's length. showPhoto() puts the marker on a thumbnail even when its photo
// fails to read, so a dropped thumbnail may well be carrying it.
void PhotoAlbumView::dropThumb(size_t i) {
    // The marker rides on a small photo; it stays when the photo goes.
    if (chosenMarker && panel && thumbs_[i] &&
        chosenMarker->transform().parent() == &thumbs_[i]->transform())
        chosenMarker->transform().setParent(&panel->transform());
    if (thumbs_[i]) eng::GameObject::destroy(thumbs_[i].get());
    thumbs_.erase(thumbs_.begin() + std::ptrdiff_t(i));
    shown_.erase(shown_.begin() + std::ptrdiff_t(i));
}

void PhotoAlbumView::arrangeRow() {
    if (auto* row = rowContent ? rowContent->getComponent<eng::HorizontalLayoutGroup>() : nullptr)
        row->arrange();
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
    picture->showLater(path, thumbBox, thumbPixels);
    // PhotoPicture turns this off in its constructor; the button below needs it on to be tapped.
    picture->raycastTarget = true;
    if (thumbFrame) {
        eng::GameObject* frame = eng::GameObject::create("Frame", &thumb->transform());
        auto* image = frame->addComponent<eng::Image>();
        image->sprite = thumbFrame;
        image->setNativeSize();
        // The frame lies over the photo and must let taps through to it.
        image->raycastTarget = false;
    }
    // By its photo, not its place: a damaged photo before it may leave the row.
    thumb->addComponent<eng::Button>()->onClick.addListener(
        [self = eng::Ref<PhotoAlbumView>(this), path] {
            if (!self) return;
            if (self->thumbSound) self->thumbSound->play();
            const auto at = std::find(self->shown_.begin(), self->shown_.end(), path);
            if (at != self->shown_.end()) self->showPhoto(size_t(at - self->shown_.begin()));
        });
    shown_.push_back(path);
    thumbs_.emplace_back(thumb);
}

void PhotoAlbumView::showPhoto(size_t i) {
    if (i >= shown_.size() || !bigPhoto) return;
    // The result is not looked at here; showNewest() reads it from the large picture's path.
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
