#pragma once
// One colouring page as pixels: the clean drawing it started from, what of it may be painted (not
// the dark outline, not the see-through paper around the picture), and the brush, the line that
// joins a fast finger's points, the bucket fill and undo. A brush point touches only the pixels
// under it and marks only those for upload, so it costs the same on a small or a large page. A page
// at rest (its picture hidden, only its thumbnail shown) keeps its pixels and clean drawing packed
// until it is read or painted again.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/minigames/colouring/PageHistory.h"

namespace game {

struct PagePoint {
    int x = 0, y = 0;
    bool operator==(const PagePoint&) const = default;
};

class ColouringPage {
  public:
    /// Strokes, fills and stickers undo can take back.
    static constexpr size_t kUndoDepth = 20;

    /// A page of w x h pixels from its clean drawing (w x h RGBA pixels, rows from the top); a
    /// drawing of another size leaves a blank, unpaintable page.
    ColouringPage(const std::vector<std::uint32_t>& clean, int w, int h);

    std::shared_ptr<eng::PixelCanvas> canvas() const { return canvas_; }
    PageHistory& history() { return history_; }
    int width() const { return canvas_->width(); }
    int height() const { return canvas_->height(); }
    bool contains(PagePoint p) const {
        return p.x >= 0 && p.y >= 0 && p.x < width() && p.y < height();
    }
    /// May this pixel take colour? Not on the outline, not on the paper around the picture.
    bool paintable(PagePoint p) const;

    /// Colours the square of side 2 x halfWidth + 1 around p.
    void dab(PagePoint p, int halfWidth, eng::Color colour);
    /// Colours the square swept along the line from..to: the stroke between two points of a
    /// moving finger, unbroken however far apart they are.
    void line(PagePoint from, PagePoint to, int halfWidth, eng::Color colour);
    /// Floods the region under p, up to the outline, with colour as one undoable change; false
    /// (nothing changes) on the outline or off the picture.
    bool fill(PagePoint p, eng::Color colour);
    /// Back to the clean drawing, as one undoable change.
    void clear();
    /// Shows a colouring saved earlier (the page's size), the outline put back over it; forgets
    /// the undo history.
    void restore(const std::vector<std::uint32_t>& saved);
    /// Has the page any colour on it?
    bool coloured() const;
    /// At rest (the picture hidden) or painted on (shown): at rest the clean drawing and the
    /// pixels are packed, and come back unpacked when something reads them.
    void setResting(bool resting);

  private:
    /// The pixel a colour gives over the clean one: the colour darkened where the clean drawing
    /// shades into the outline, so the outline's soft edge stays soft.
    std::uint32_t tint(size_t index, std::uint32_t colour) const;
    void paintRow(int y, int x0, int x1, std::uint32_t colour);
    /// The clean drawing, unpacked first if it rests packed.
    const std::vector<std::uint32_t>& clean() const;
    /// Outline or paper: never painted (after clean() has unpacked the drawing).
    bool kept(size_t index) const;

    std::shared_ptr<eng::PixelCanvas> canvas_;
    mutable std::vector<std::uint32_t> clean_;
    mutable eng::PackedPixels packedClean_;
    PageHistory history_;
};

}  // namespace game
