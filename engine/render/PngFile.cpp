/*
 * Loads and saves RGBA pictures as PNG through SDL_image, checking the pixel count both ways. A
 * read tells a missing file from an unusable one by the damaged flag; a write fills a side file
 * and renames it over the real one only after the save succeeded.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng {

std::optional<std::vector<std::uint32_t>> PngFile::read(const std::string& file, int w, int h,
                                                        bool& damaged) {
    damaged = false;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // Whatever layout the PNG was decoded to, this gives four bytes a pixel in the order R, G, B,
    // A.
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba || rgba->w != w || rgba->h != h) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "picture '%s' is damaged or not %d x %d (%s)",
                    file.c_str(), w, h, rgba ? "another size" : IMG_GetError());
        if (rgba) SDL_FreeSurface(rgba);
        damaged = true;
        return std::nullopt;
    }
    std::vector<std::uint32_t> pixels(size_t(w) * size_t(h));
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be wider than w * 4 bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(
            &pixels[size_t(y) * size_t(w)],
            static_cast<const std::uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
            size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

bool PngFile::write(const std::string& file, const std::vector<std::uint32_t>& pixels, int w,
                    int h) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string aside = file + ".writing";
    // The surface borrows the vector's memory, so freeing it leaves the pixels alone. A vector of
    // the wrong length gives no surface, which counts as a failed save.
    SDL_Surface* surface =
        pixels.size() == size_t(w) * size_t(h)
            ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), w, h,
                                                 32, w * 4, SDL_PIXELFORMAT_RGBA32)
            : nullptr;
    bool ok = surface && IMG_SavePNG(surface, aside.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (ok) {
        fs::rename(aside, file, ec);
        ok = !ec;
    }
    if (!ok) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "picture '%s' could not be saved (%s)",
                     file.c_str(), ec ? ec.message().c_str() : IMG_GetError());
        fs::remove(aside, ec);
    }
    return ok;
}

}  // namespace eng
