/*
 * Moves a pixel buffer into and out of one LZ4 block. The block does not record its unpacked size,
 * so pack keeps the pixel count and unpack sizes its target from it.
 */
#include "engine/render/PackedPixels.h"

#include <SDL.h>
#include <lz4.h>

namespace eng {

void PackedPixels::pack(std::vector<std::uint32_t>& pixels) {
    const int size = int(pixels.size() * sizeof(std::uint32_t));
    std::vector<char> packed(size_t(LZ4_compressBound(size)));
    const int written = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()),
                                             packed.data(), size, int(packed.size()));
    // The caller's pixels are still whole here, as they are given up only after packing has
    // worked.
    if (written <= 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "%zu pixels do not pack; they stay as they are",
                    pixels.size());
        return;
    }
    packed.resize(size_t(written));
    packed.shrink_to_fit();
    bytes_ = std::move(packed);
    count_ = pixels.size();
    // Swapping with a temporary releases the memory, which clear() would keep as capacity.
    std::vector<std::uint32_t>().swap(pixels);
}

bool PackedPixels::unpack(std::vector<std::uint32_t>& pixels) {
    if (!holds()) return false;
    pixels.resize(count_);
    const int size = int(count_ * sizeof(std::uint32_t));
    // Packed here from a buffer of this size: anything else is memory gone bad.
    if (LZ4_decompress_safe(bytes_.data(), reinterpret_cast<char*>(pixels.data()),
                            int(bytes_.size()), size) != size)
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%zu packed pixels do not unpack whole", count_);
    std::vector<char>().swap(bytes_);
    count_ = 0;
    return true;
}

}  // namespace eng
