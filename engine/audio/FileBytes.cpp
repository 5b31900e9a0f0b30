/*
 * Puts two checks in front of reading a whole file: the file system is asked what the path is
 * before it is opened, and SDL is asked the size once it is open. The plain and the cache
 * functions share both steps and differ in whether a refused entry is to be deleted. A caller of
 * the open functions owns the stream and must close it; the read functions close it themselves.
 */
#include "engine/audio/FileBytes.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

fs::path toPath(const std::string& utf8) {
    // Going through u8string makes the bytes count as UTF-8 on Windows too, where a narrow string
    // would be taken in the system code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// What is wrong with what the path names, or null when it may be read.
const char* problemWith(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(toPath(path), ec);
    if (ec || status.type() == fs::file_type::not_found) return nullptr;  // SDL may know it
    switch (status.type()) {
        case fs::file_type::regular:
            break;
        case fs::file_type::directory:
            return "is a folder";
        case fs::file_type::fifo:
            return "is a pipe";
        case fs::file_type::socket:
            return "is a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "is a device";
        default:
            return "is not a regular file";
    }
    const auto size = fs::file_size(toPath(path), ec);
    if (!ec && size > kMostFileBytes) return "is too big to be read";
    return nullptr;
}

SDL_RWops* open(const std::string& path, bool removeBad) {
    const char* problem = problemWith(path);
    SDL_RWops* rw = problem ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    if (rw) {
        const Sint64 size = SDL_RWsize(rw);
        // Covers paths the first check could not size. Exactly 67108864 bytes still passes; a
        // negative size, SDL's sign that it is unknown, does not.
        if (size >= 0 && static_cast<std::size_t>(size) <= kMostFileBytes) return rw;
        SDL_RWclose(rw);
        problem = "is too big to be read";
    }
    if (!problem) return nullptr;  // missing: the caller says what that means
    std::error_code ec;
    if (removeBad && fs::remove_all(toPath(path), ec) > 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' %s; removed it so it is made again",
                    path.c_str(), problem);
        return nullptr;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' %s; not read", path.c_str(), problem);
    return nullptr;
}

bool readAll(SDL_RWops* rw, std::string& bytes) {
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    bytes.assign(static_cast<std::size_t>(size), '\0');
    // A short read gives false but leaves bytes at full length, so use them only on true.
    const bool ok = bytes.empty() || SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(rw);
    return ok;
}

}  // namespace

SDL_RWops* openFileForReading(const std::string& path) {
    return open(path, false);
}

bool readFileBytes(const std::string& path, std::string& bytes) {
    return readAll(openFileForReading(path), bytes);
}

SDL_RWops* openCacheEntry(const std::string& path) {
    return open(path, true);
}

bool readCacheEntry(const std::string& path, std::string& bytes) {
    return readAll(openCacheEntry(path), bytes);
}

}  // namespace eng
