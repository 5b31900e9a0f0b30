#pragma once
// Everything one layout file says, read once and shared by every copy of its Layout.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/layout/LayoutEntry.h"
#include "engine/layout/LayoutRow.h"
#include "engine/layout/LayoutTable.h"

namespace eng {

struct LayoutData {
    /// Under the asset root, as given to load: what every message starts with.
    std::string path;
    std::string frame;
    /// The folder drawings are relative to, ending in '/'.
    std::string art;
    /// "FILE:LINE: reason" when the file failed to load; then nothing else is filled.
    std::string error;
    std::vector<LayoutEntry> entries;
    std::map<std::string, LayoutTable, std::less<>> kinds;
    std::map<std::string, std::vector<Vec3>, std::less<>> points;
    LayoutRow values;
};

}  // namespace eng
