#pragma once
// Turns the text of a layout file into plain values. The only place that sees the TOML reader.
#include <string>

#include "engine/layout/LayoutData.h"

namespace eng {

/// Reads text as the file at path (under the asset root); the first fault fills error.
LayoutData readLayout(const std::string& text, const std::string& path);

}  // namespace eng
