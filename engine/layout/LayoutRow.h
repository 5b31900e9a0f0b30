#pragma once
// One row of a table of kinds ([[kinds.soap]]) or the [values] of a layout. A getter whose key is
// missing or of another type logs "FILE:LINE: reason", counts a missed lookup and gives a safe
// default (0, empty text, white, the origin, false).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/layout/LayoutValue.h"

namespace eng {

class LayoutRow {
  public:
    using Cells = std::map<std::string, LayoutValue, std::less<>>;

    LayoutRow() = default;
    /// Cells of a row read from file, whose header is on line.
    LayoutRow(std::string file, int line, Cells cells)
        : file_(std::move(file)), line_(line), cells_(std::move(cells)) {}

    /// The line of the row's [[kinds.NAME]] (or [values]) header.
    int line() const { return line_; }
    /// Is key in this row (no log either way)?
    bool has(std::string_view key) const { return cells_.count(key) != 0; }
    /// Every cell by key.
    const Cells& cells() const { return cells_; }

    /// A whole number.
    int integer(std::string_view key) const;
    /// An integer or a number.
    float number(std::string_view key) const;
    /// Text as written (empty on a fault).
    const std::string& text(std::string_view key) const;
    /// From "#RRGGBB", alpha 1.
    Color color(std::string_view key) const;
    /// From [x, y] (z is 0) or [x, y, z].
    Vec3 point(std::string_view key) const;
    /// true or false.
    bool flag(std::string_view key) const;

  private:
    /// The cell if it is there and passes isWanted, else null after logging why.
    const LayoutValue* find(std::string_view key, const char* wanted,
                            const std::function<bool(const LayoutValue&)>& isWanted) const;

    std::string file_;
    int line_ = 0;
    Cells cells_;
};

}  // namespace eng
