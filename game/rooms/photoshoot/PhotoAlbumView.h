#pragma once
// The child's photo album: a scrolling row of small photos under one large one. A tap on a small
// photo shows it large. Photos taken since the album was last open join the end of the row. The
// row takes its places at once and reads its photos one a frame, newest first, so an album of
// a hundred photos opens without holding the play.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class PhotoPicture;
class UiManager;

class PhotoAlbumView : public eng::Component {
  public:
    eng::Ref<UiManager> uiManager;
    /// Shown while the album is open.
    eng::Ref<eng::GameObject> panel;
    eng::Ref<PhotoPicture> bigPhoto;
    /// Shown instead of the large photo while there is none.
    eng::Ref<eng::GameObject> emptyNote;
    /// The row the small photos line up in.
    eng::Ref<eng::GameObject> rowContent;
    eng::Ref<eng::ScrollRect> rowScroll;
    /// Moves onto the small photo shown large.
    eng::Ref<eng::GameObject> chosenMarker;
    eng::Sprite thumbFrame;
    eng::Ref<eng::AudioSource> openSound, thumbSound;
    /// Boxes (canvas units) of a small and the large photo, and the pixels they are read at.
    eng::Vec2 thumbBox{200.0f, 113.0f}, thumbPixels{256.0f, 144.0f};
    eng::Vec2 bigBox{1000.0f, 563.0f}, bigPixels{1280.0f, 720.0f};

    /// The album button.
    void open();
    /// The album's close button.
    void close();
    /// Shows the row's photo i large.
    void showPhoto(size_t i);
    /// The photos in the row, oldest first.
    const std::vector<std::string>& shown() const { return shown_; }
    /// The photo shown large, or empty.
    std::string bigPath() const;

  private:
    void addThumb(const std::string& path);
    /// Opens large the newest photo that reads; the ones that do not leave the row.
    void showNewest();
    /// Reads the row's waiting photos, one a frame, newest first.
    eng::Routine readThumbs();
    /// The newest photo of the row still to be read, or the row's length.
    size_t newestWaiting() const;
    void dropThumb(size_t i);
    void arrangeRow();

    std::vector<std::string> shown_;
    std::vector<eng::Ref<eng::GameObject>> thumbs_;
    bool reading_ = false;
};

}  // namespace game
