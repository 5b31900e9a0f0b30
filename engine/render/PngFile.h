#pragma once
// PNG pictures the game writes into its data folder and reads back (a child's coloured pages).
// A write goes to a file beside the real one and is renamed over it, so a kill mid-write leaves
// the last whole picture, never half of one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class PngFile {
  public:
    /// The RGBA pixels of a PNG that is exactly w x h, rows from the top; none when the file is
    /// missing (quietly) or damaged or another size (with `damaged` set and a log line).
    static std::optional<std::vector<std::uint32_t>> read(const std::string& file, int w, int h,
                                                          bool& damaged);
    /// Writes w x h RGBA pixels (rows from the top) aside and renames them over file; false (and
    /// a log line) on failure. Any thread may call it.
    static bool write(const std::string& file, const std::vector<std::uint32_t>& pixels, int w,
                      int h);
};

}  // namespace eng
