/*
 * Keeps photos as numbered PNG files in one folder, with the file names as the only index: order
 * and next number are worked out from a fresh directory listing on each call. setFolder() has to
 * come first, as an empty folder makes add() fail and photos() return nothing. add() hands its
 * caller a .part path and renames the result, photos() lists what carries a number and a PNG
 * signature, and read() decodes one of those files.
 */
#include "game/rooms/photoshoot/PhotoAlbum.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "photo_";
constexpr const char* kPhotoExtension = ".png";
constexpr const char* kPartExtension = ".part";
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The number of a photo's file name ("photo_0012.png" is 12), or 0 for another name.
int numberOf(const fs::path& file) {
    const std::string name = file.filename().string();
    int number = 0;
    char tail[8] = {};
    // Both fields must match and the tail must be exactly ".png". "photo_0012.png.part" leaves the
    // tail ".png.pa", cut at seven characters, so an unfinished photo counts as 0.
    if (std::sscanf(name.c_str(), "photo_%d%7s", &number, tail) == 2 &&
        std::string(tail) == kPhotoExtension)
        return number;
    return 0;
}

}  // namespace

PhotoAlbum& PhotoAlbum::get() {
    static PhotoAlbum album;
    return album;
}

void PhotoAlbum::setFolder(std::string folder) {
    folder_ = std::move(folder);
    std::error_code error;
    if (folder_.empty() || !fs::is_directory(folder_, error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
        if (entry.path().extension() == kPartExtension) fs::remove(entry.path(), error);
}

bool PhotoAlbum::looksLikePng(const std::string& path) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return false;
    unsigned char head[8] = {};
    // A file shorter than eight bytes fails the length test. Only the signature is checked, so a
    // PNG damaged further on passes here and is found out by IMG_Load in read().
    const bool png = SDL_RWread(in, head, 1, sizeof head) == sizeof head &&
                     std::equal(head, head + sizeof head, kPngSignature);
    SDL_RWclose(in);
    return png;
}

std::vector<std::string> PhotoAlbum::photos() const {
    std::vector<std::string> found;
    std::error_code error;
    if (folder_.empty() || !fs::is_directory(folder_, error)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const fs::path& file = entry.path();
        // The album may be looked at while the camera keeps a photo beside the play.
        if (file.extension() == kPartExtension || !entry.is_regular_file(error)) continue;
        // The name is tested first, so a file with a foreign name is never opened.
        if (numberOf(file) <= 0 || !looksLikePng(file.string())) {
            SDL_Log("album: '%s' is not one of the game's photos; skipped", file.string().c_str());
            continue;
        }
        found.push_back(file.string());
    }
    // Sorted by number, not by text: %04d grows to five digits after 9999, and as text
    // "photo_10000.png" would come before "photo_9999.png".
    std::sort(found.begin(), found.end(),
              [](const std::string& a, const std::string& b) { return numberOf(a) < numberOf(b); });
    return found;
}

std::string PhotoAlbum::add(const std::function<bool(const std::string& path)>& write) const {
    if (folder_.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no album folder: the photo is not kept");
        return {};
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    // One above the highest number in use: photos 1, 2 and 5 give 6. Gaps are not filled, since a
    // new photo with a low number would sort among the old ones. Foreign names count as 0 and
    // leave next at 1.
    int next = 1;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
        next = std::max(next, numberOf(entry.path()) + 1);
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d%s", kPrefix, next, kPhotoExtension);
    const std::string photo = (fs::path(folder_) / name).string();
    const std::string part = photo + kPartExtension;
    // The rename is tried only after write() succeeds; the comma then yields the error code, which
    // is true on failure. Either way out of this branch removes the partial file.
    if (!write(part) || (fs::rename(part, photo, error), error)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot keep the photo in '%s'%s%s",
                     folder_.c_str(), error ? ": " : "", error ? error.message().c_str() : "");
        fs::remove(part, error);
        return {};
    }
    return photo;
}

SDL_Surface* PhotoAlbum::read(const std::string& path, int maxW, int maxH) {
    SDL_Surface* loaded = looksLikePng(path) ? IMG_Load(path.c_str()) : nullptr;
    if (!loaded) {
        SDL_Log("album: cannot read the photo '%s'; skipped", path.c_str());
        return nullptr;
    }
    // The 1.0 keeps small photos at their own size: 2560x1440 read for 1280x720 gives 0.5, while
    // 640x360 stays as it is.
    const float k = std::min({1.0f, static_cast<float>(maxW) / static_cast<float>(loaded->w),
                              static_cast<float>(maxH) / static_cast<float>(loaded->h)});
    // A very long, thin photo could round down to 0 on its short side, so each side keeps at least
    // one pixel.
    const int w = std::max(1, static_cast<int>(loaded->w * k));
    const int h = std::max(1, static_cast<int>(loaded->h * k));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        // Copies colour and alpha as they are instead of blending them onto the empty surface.
        SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(loaded, nullptr, out, nullptr);
    }
    SDL_FreeSurface(loaded);
    // The caller owns the surface and frees it; it is null if it could not be created.
    return out;
}

}  // namespace game
