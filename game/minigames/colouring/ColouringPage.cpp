/*
 * Paints, floods, clears and restores one page, with the clean drawing deciding which pixels may
 * change and how dark the colour lands. Brush, line and fill all write through paintRow, after the
 * touched box is kept in the history and before it is marked changed. fill and clear open and
 * close their own undo step; dab and line leave that to the caller, so a whole stroke is one step.
 * The clean drawing may be packed, so clean() must run before kept() or tint() index it.
 */
#include "game/minigames/colouring/ColouringPage.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using eng::PixelCanvas;

// Clean pixels this dark (every channel) are the outline; this see-through, the paper.
constexpr std::uint8_t kOutlineBelow = 160;
constexpr std::uint8_t kPaperBelow = 128;
const std::uint32_t kCleanWhite = PixelCanvas::pack(255, 255, 255, 255);

// Low alpha alone keeps a pixel; otherwise all three colours must be dark. An opaque (150, 150,
// 150) is outline, while (150, 150, 200) can be painted.
bool keptPixel(std::uint32_t pixel) {
    if (PixelCanvas::channel(pixel, 3) < kPaperBelow) return true;
    return PixelCanvas::channel(pixel, 0) < kOutlineBelow &&
           PixelCanvas::channel(pixel, 1) < kOutlineBelow &&
           PixelCanvas::channel(pixel, 2) < kOutlineBelow;
}

}  // namespace

// A drawing of the wrong size is replaced by zeros: alpha 0 counts as paper, so nothing on that
// page can be painted.
ColouringPage::ColouringPage(const std::vector<std::uint32_t>& clean, int w, int h)
    : canvas_(std::make_shared<PixelCanvas>(w, h)),
      clean_(clean.size() == size_t(canvas_->width()) * size_t(canvas_->height())
                 ? clean
                 : std::vector<std::uint32_t>(size_t(canvas_->width()) * size_t(canvas_->height()),
                                              0)),
      history_(*canvas_, kUndoDepth) {
    canvas_->assign(clean_);
}

const std::vector<std::uint32_t>& ColouringPage::clean() const {
    packedClean_.unpack(clean_);
    return clean_;
}

bool ColouringPage::kept(size_t index) const {
    return keptPixel(clean_[index]);
}

// A drawing already packed is not packed again, so repeated calls do no harm. Waking the page
// leaves the clean drawing packed until clean() is next called.
void ColouringPage::setResting(bool resting) {
    if (resting && !packedClean_.holds()) packedClean_.pack(clean_);
    canvas_->setResting(resting);
}

bool ColouringPage::paintable(PagePoint p) const {
    return contains(p) && !keptPixel(clean()[size_t(p.y) * size_t(width()) + size_t(p.x)]);
}

// Multiplies by the clean pixel, not by what is on the canvas, so painting twice does not darken
// twice. A channel of 200 over a clean 128 gives 200 * 128 / 255 = 100.
std::uint32_t ColouringPage::tint(size_t index, std::uint32_t colour) const {
    const std::uint32_t clean = clean_[index];
    if (clean == kCleanWhite) return colour;
    auto mix = [&](int c) {
        return std::uint8_t(PixelCanvas::channel(colour, c) * PixelCanvas::channel(clean, c) / 255);
    };
    return PixelCanvas::pack(mix(0), mix(1), mix(2), mix(3));
}

void ColouringPage::paintRow(int y, int x0, int x1, std::uint32_t colour) {
    const size_t row = size_t(y) * size_t(width());
    std::uint32_t* pixels = canvas_->pixels();
    // Called only to unpack the drawing, which kept() and tint() read by index below.
    clean();
    for (int x = x0; x < x1; ++x)
        if (!kept(row + size_t(x))) pixels[row + size_t(x)] = tint(row + size_t(x), colour);
}

void ColouringPage::dab(PagePoint p, int halfWidth, eng::Color colour) {
    const int r = std::max(halfWidth, 0);
    // The far edges are exclusive, hence the + 1: x = 10 with r = 2 covers 8 to 12, five pixels.
    const eng::PixelBox box =
        eng::PixelBox{p.x - r, p.y - r, p.x + r + 1, p.y + r + 1}.clipped(canvas_->bounds());
    if (box.empty()) return;
    history_.keep(box);
    const std::uint32_t packed = PixelCanvas::pack(colour);
    for (int y = box.y0; y < box.y1; ++y) paintRow(y, box.x0, box.x1, packed);
    canvas_->markChanged(box);
}

void ColouringPage::line(PagePoint from, PagePoint to, int halfWidth, eng::Color colour) {
    // The square swept along the line, row by row: on each row the points of the line whose
    // square reaches it form one stretch of t, so the row is one run of pixels. Every pixel is
    // visited once, however long the jump between the finger's two points.
    const int r = std::max(halfWidth, 0);
    const eng::PixelBox box =
        eng::PixelBox{std::min(from.x, to.x) - r, std::min(from.y, to.y) - r,
                      std::max(from.x, to.x) + r + 1, std::max(from.y, to.y) + r + 1}
            .clipped(canvas_->bounds());
    if (box.empty()) return;
    history_.keep(box);
    const std::uint32_t packed = PixelCanvas::pack(colour);
    const float dx = float(to.x - from.x), dy = float(to.y - from.y);
    const float reach = float(r) + 0.5f;  // a row counts when a point rounds onto its square
    for (int y = box.y0; y < box.y1; ++y) {
        float t0 = 0.0f, t1 = 1.0f;
        // A level line would divide by zero here; it keeps the whole stretch 0 to 1 instead.
        // Otherwise, from (0, 0) to (10, 5) with r = 1, row 2 gives t from 0.1 to 0.7, so x from 1
        // to 7, widened by r to pixels 0 to 8.
        if (dy != 0.0f) {
            const float ta = (float(y) - reach - float(from.y)) / dy;
            const float tb = (float(y) + reach - float(from.y)) / dy;
            t0 = std::max(0.0f, std::min(ta, tb));
            t1 = std::min(1.0f, std::max(ta, tb));
            if (t0 > t1) continue;
        } else if (std::abs(y - from.y) > r) {
            continue;
        }
        const float xa = float(from.x) + dx * t0, xb = float(from.x) + dx * t1;
        const int x0 = std::max(box.x0, int(std::lround(std::min(xa, xb))) - r);
        const int x1 = std::min(box.x1, int(std::lround(std::max(xa, xb))) + r + 1);
        if (x0 < x1) paintRow(y, x0, x1, packed);
    }
    canvas_->markChanged(box);
}

bool ColouringPage::fill(PagePoint start, eng::Color colour) {
    if (!paintable(start)) return false;
    // A scan-line flood: each row's run is found whole, then the rows above and below are
    // searched along it. Runs never wrap from one row's end onto the next row.
    struct Run {
        int y, x0, x1;
    };
    const int w = width(), h = height();
    std::vector<std::uint8_t> seen(clean().size(), 0);
    std::vector<Run> runs;
    std::vector<PagePoint> todo{start};
    eng::PixelBox box;
    // Only the clean drawing and the seen marks bound the flood, so colour already on the page
    // does not stop it.
    auto open = [&](int x, int y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        return !kept(i) && !seen[i];
    };
    while (!todo.empty()) {
        const PagePoint p = todo.back();
        todo.pop_back();
        // Several runs can queue the same stretch; by the second visit it is marked seen.
        if (!open(p.x, p.y)) continue;
        int x0 = p.x, x1 = p.x + 1;
        while (x0 > 0 && open(x0 - 1, p.y)) --x0;
        while (x1 < w && open(x1, p.y)) ++x1;
        std::fill(seen.begin() + std::ptrdiff_t(size_t(p.y) * size_t(w) + size_t(x0)),
                  seen.begin() + std::ptrdiff_t(size_t(p.y) * size_t(w) + size_t(x1)), 1);
        runs.push_back({p.y, x0, x1});
        box = box.joined({x0, p.y, x1, p.y + 1});
        for (int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= h) continue;
            // Queues just the first pixel of each open stretch, since the run search finds the
            // rest: with 3 to 5 and 8 to 9 open, only 3 and 8 are queued.
            for (int x = x0; x < x1; ++x)
                if (open(x, y) && (x == x0 || !open(x - 1, y))) todo.push_back({x, y});
        }
    }
    // The old pixels must be kept before the first run is painted, or undo would bring back the
    // new colour.
    history_.begin();
    history_.keep(box);
    const std::uint32_t packed = PixelCanvas::pack(colour);
    for (const Run& run : runs) paintRow(run.y, run.x0, run.x1, packed);
    canvas_->markChanged(box);
    history_.end();
    return true;
}

void ColouringPage::clear() {
    history_.begin();
    history_.keep(canvas_->bounds());
    canvas_->assign(clean());
    history_.end();
}

void ColouringPage::restore(const std::vector<std::uint32_t>& saved) {
    // A colouring of another size is ignored, leaving pixels and undo history as they were. The
    // call to clean() also unpacks the drawing for the loop below.
    if (saved.size() != clean().size()) return;
    std::vector<std::uint32_t> shown = saved;
    for (size_t i = 0; i < shown.size(); ++i)
        if (kept(i)) shown[i] = clean_[i];
    canvas_->assign(shown);
    history_.clear();
}

// Compares pixels, not strokes: opaque white paint gives back the clean pixel, so a page painted
// only in white counts as uncoloured.
bool ColouringPage::coloured() const {
    const std::vector<std::uint32_t>& drawing = clean();
    return !std::equal(drawing.begin(), drawing.end(), canvas_->pixels());
}

}  // namespace game
