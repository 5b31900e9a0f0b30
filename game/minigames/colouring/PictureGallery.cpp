#include "game/minigames/colouring/PictureGallery.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/render/PngFile.h"

namespace game {
namespace {

std::string& galleryFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

void PictureGallery::setFolder(std::string folder) {
    galleryFolder() = std::move(folder);
}

const std::string& PictureGallery::folder() {
    return galleryFolder();
}

std::string PictureGallery::fileOf(const std::string& picture) {
    if (folder().empty()) return {};
    return (std::filesystem::path(folder()) / (picture + ".png")).string();
}

void PictureGallery::load(const std::string& picture, ColouringPage& page) {
    const std::string file = fileOf(picture);
    if (file.empty()) return;
    bool damaged = false;
    if (auto saved = eng::PngFile::read(file, page.width(), page.height(), damaged)) {
        page.restore(*saved);
        return;
    }
    if (!damaged) return;
    std::error_code ec;
    std::filesystem::rename(file, file + ".damaged", ec);
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "picture '%s' starts clean; its file is kept as '%s'",
                picture.c_str(), (file + ".damaged").c_str());
}

bool PictureGallery::save(const std::string& picture, ColouringPage& page) {
    const std::string file = fileOf(picture);
    return !file.empty() && eng::PngFile::write(file, *page.canvas());
}

}  // namespace game
