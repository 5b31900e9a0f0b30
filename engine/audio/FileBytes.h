#pragma once
// Whole files through SDL_RWops, so reading works the same on every platform.
#include <string>

namespace eng {

/// Reads the whole file into bytes; false when it cannot be opened or read.
bool readFileBytes(const std::string& path, std::string& bytes);

}  // namespace eng
