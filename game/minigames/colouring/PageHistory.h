#pragma once
// What undo brings back on a colouring page: the last strokes, fills, cleared pages and stickers,
// newest last. A pixel entry keeps only the 64 x 64 tiles its change touched, as they were before,
// so a long history of small strokes costs little memory even on a large page.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/render/PixelCanvas.h"

namespace game {

class PageHistory {
  public:
    static constexpr int kTile = 64;

    /// Undo reaches back this many entries; older ones are forgotten.
    PageHistory(eng::PixelCanvas& canvas, size_t depth);

    /// A change starts (a finger down, a fill, a cleared page).
    void begin();
    /// Pixels of box are about to change: the tiles under it are kept as they are now, once per
    /// change. Outside begin() and end() nothing is kept.
    void keep(const eng::PixelBox& box);
    /// The change is over; one that changed nothing leaves no entry.
    void end();
    /// Something that is not pixels (a sticker) and how to take it back.
    void pushAction(std::function<void()> undo);
    /// Adds to the newest entry something to take back with it (stickers hidden by a new page).
    void attachToNewest(std::function<void()> undo);
    /// Takes back the newest entry; false when there is none.
    bool undo();
    /// Entries undo can take back.
    size_t size() const { return entries_.size(); }
    /// Forgets everything (another picture was loaded into the canvas).
    void clear();

  private:
    struct Tile {
        int x0, y0, w, h;
        std::vector<std::uint32_t> before;
    };
    struct Entry {
        std::vector<Tile> tiles;
        std::function<void()> action;
    };
    void trim();

    eng::PixelCanvas& canvas_;
    size_t depth_;
    int tilesAcross_, tilesDown_;
    std::deque<Entry> entries_;
    std::vector<std::uint8_t> kept_;  // per tile: kept by the open change
    bool open_ = false;
};

}  // namespace game
