/*
 * Keeps copies of canvas tiles from before each change and puts them back newest first. A change
 * runs from begin, through keep before pixels are written, to end; actions that are not pixels
 * join the same list. The canvas is held by reference, so it must outlive the history.
 */
#include "game/minigames/colouring/PageHistory.h"

#include <algorithm>
#include <cstring>

namespace game {

// Tile counts round up: a width of 100 gives (100 + 63) / 64 = 2. A depth of 0 is raised to 1.
PageHistory::PageHistory(eng::PixelCanvas& canvas, size_t depth)
    : canvas_(canvas),
      depth_(std::max<size_t>(depth, 1)),
      tilesAcross_((canvas.width() + kTile - 1) / kTile),
      tilesDown_((canvas.height() + kTile - 1) / kTile) {}

void PageHistory::begin() {
    if (open_) end();
    entries_.emplace_back();
    kept_.assign(size_t(tilesAcross_) * size_t(tilesDown_), 0);
    open_ = true;
}

// The box excludes x1 and y1, hence the -1: x1 = 128 ends in tile 1, not 2.
void PageHistory::keep(const eng::PixelBox& area) {
    const eng::PixelBox box = area.clipped(canvas_.bounds());
    if (!open_ || box.empty()) return;
    Entry& entry = entries_.back();
    const int w = canvas_.width();
    for (int ty = box.y0 / kTile; ty <= (box.y1 - 1) / kTile; ++ty)
        for (int tx = box.x0 / kTile; tx <= (box.x1 - 1) / kTile; ++tx) {
            std::uint8_t& kept = kept_[size_t(ty) * size_t(tilesAcross_) + size_t(tx)];
            if (kept) continue;
            kept = 1;
            // Tiles at the right and bottom edges are cut to the canvas: at width 100 the second
            // is 36 wide.
            Tile tile{tx * kTile,
                      ty * kTile,
                      std::min(kTile, w - tx * kTile),
                      std::min(kTile, canvas_.height() - ty * kTile),
                      {}};
            tile.before.resize(size_t(tile.w) * size_t(tile.h));
            // Tile rows are packed, canvas rows lie w pixels apart, so each row is copied
            // separately.
            for (int row = 0; row < tile.h; ++row)
                std::memcpy(&tile.before[size_t(row) * size_t(tile.w)],
                            canvas_.pixels() + size_t(tile.y0 + row) * size_t(w) + size_t(tile.x0),
                            size_t(tile.w) * 4);
            entry.tiles.push_back(std::move(tile));
        }
}

void PageHistory::end() {
    if (!open_) return;
    open_ = false;
    kept_.clear();
    kept_.shrink_to_fit();
    // Dropped before trimming, so an empty change never pushes out an older entry.
    if (entries_.back().tiles.empty()) entries_.pop_back();
    trim();
}

void PageHistory::pushAction(std::function<void()> undo) {
    if (open_) end();
    entries_.push_back({{}, std::move(undo)});
    trim();
}

// Wraps the existing action, which runs first.
void PageHistory::attachToNewest(std::function<void()> undo) {
    if (entries_.empty()) return;
    std::function<void()>& action = entries_.back().action;
    action = [before = std::move(action), undo = std::move(undo)] {
        if (before) before();
        undo();
    };
}

bool PageHistory::undo() {
    if (open_) end();
    if (entries_.empty()) return false;
    // Taken off the list before its action runs, so the action sees a history without it.
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    const int w = canvas_.width();
    for (const Tile& tile : entry.tiles) {
        for (int row = 0; row < tile.h; ++row)
            std::memcpy(canvas_.pixels() + size_t(tile.y0 + row) * size_t(w) + size_t(tile.x0),
                        &tile.before[size_t(row) * size_t(tile.w)], size_t(tile.w) * 4);
        canvas_.markChanged({tile.x0, tile.y0, tile.x0 + tile.w, tile.y0 + tile.h});
    }
    if (entry.action) entry.action();
    return true;
}

// With the change closed, keep does nothing until the next begin.
void PageHistory::clear() {
    entries_.clear();
    kept_.clear();
    open_ = false;
}

void PageHistory::trim() {
    while (entries_.size() > depth_) entries_.pop_front();
}

}  // namespace game
