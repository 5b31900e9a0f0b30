#pragma once
// A raster kept on disk between runs: a small header and the RGBA pixels packed with LZ4, which
// reads back about as fast as the bare pixels (a 2436 x 798 background: 0.6 ms against 26 ms
// for a PNG of it) in a fiftieth of their room.
#include <SDL.h>

#include <string>

namespace eng {

class RasterFile {
  public:
    /// The pixels in `file` as an RGBA32 surface of exactly w x h, or null (with `damaged` set
    /// when the file exists but is not such a raster).
    static SDL_Surface* read(const std::string& file, int w, int h, bool& damaged);
    /// Writes an RGBA32 surface, aside first and then renamed, so a kill mid-write never leaves
    /// half a raster under the real name; false (and a log line) when it cannot.
    static bool write(const std::string& file, SDL_Surface* surface);
};

}  // namespace eng
