/*
 * Stores a surface as a header followed by one LZ4 block and rebuilds it from those bytes. Both
 * directions work on rows without padding, so the block always unpacks to w * h * 4 bytes, and
 * read refuses an entry whose header, size or unpacked length disagrees with what the caller
 * expects.
 */
#include "engine/render/RasterFile.h"

#include <lz4.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/FileBytes.h"

namespace eng {
namespace {

constexpr char kMagic[4] = {'V', 'M', 'R', '1'};

// Copied to and from the file as it lies in memory, so numbers have the machine's own byte order.
// packedBytes must equal the length of everything after the header.
struct Header {
    char magic[4];
    uint32_t w, h, packedBytes;
};

}  // namespace

SDL_Surface* RasterFile::read(const std::string& file, int w, int h, bool& damaged) {
    damaged = false;
    std::string bytes;
    // Not cached yet, or an entry that was no file at all (it is gone now, and made again).
    if (!readCacheEntry(file, bytes)) return nullptr;
    Header header{};
    // Set before the checks, so each early return below reports the entry as unusable; only a full
    // unpacking clears it.
    damaged = true;
    if (bytes.size() < sizeof header) return nullptr;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || int(header.w) != w ||
        int(header.h) != h || header.packedBytes != bytes.size() - sizeof header)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const int want = w * h * 4;
    // LZ4 writes one unbroken run of bytes straight into the surface, which fits only if its rows
    // have no padding.
    if (surface->pitch != w * 4 ||
        LZ4_decompress_safe(bytes.data() + sizeof header, static_cast<char*>(surface->pixels),
                            int(header.packedBytes), want) != want) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    damaged = false;
    return surface;
}

bool RasterFile::write(const std::string& file, SDL_Surface* surface) {
    const int w = surface->w, h = surface->h, rowBytes = w * 4;
    std::vector<char> pixels(size_t(rowBytes) * size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + size_t(y) * rowBytes,
                    static_cast<const char*>(surface->pixels) + size_t(y) * surface->pitch,
                    size_t(rowBytes));
    std::vector<char> packed(sizeof(Header) + size_t(LZ4_compressBound(int(pixels.size()))));
    int packedBytes = LZ4_compress_default(pixels.data(), packed.data() + sizeof(Header),
                                           int(pixels.size()), int(packed.size() - sizeof(Header)));
    Header header{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
                  uint32_t(w),
                  uint32_t(h),
                  uint32_t(packedBytes)};
    std::memcpy(packed.data(), &header, sizeof header);
    packed.resize(sizeof header + size_t(std::max(packedBytes, 0)));

    // Named by thread too: two threads may make the same raster at once.
    std::string partial = file + "." + std::to_string(SDL_ThreadID()) + ".part";
    SDL_RWops* rw = packedBytes > 0 ? SDL_RWFromFile(partial.c_str(), "wb") : nullptr;
    bool ok = rw && SDL_RWwrite(rw, packed.data(), 1, packed.size()) == packed.size();
    // The file is closed even after a failed write, and the close must succeed too, since buffered
    // bytes may reach the disk only then.
    if (rw) ok = SDL_RWclose(rw) == 0 && ok;
    if (!ok || std::rename(partial.c_str(), file.c_str()) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot cache a raster in '%s': %s", file.c_str(),
                    SDL_GetError());
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
