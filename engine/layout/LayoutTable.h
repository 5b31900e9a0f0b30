#pragma once
// A table of kinds of a layout ([[kinds.soap]] rows in file order): soaps, bombs, toys, foods.
#include <string>
#include <vector>

#include "engine/layout/LayoutRow.h"

namespace eng {

struct LayoutTable {
    /// "soap" for [[kinds.soap]].
    std::string name;
    std::vector<LayoutRow> rows;
};

}  // namespace eng
