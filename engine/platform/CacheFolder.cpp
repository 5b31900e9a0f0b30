/*
 * Picks the user's cache folder and keeps such a folder under a size cap. forUser() only builds a
 * path and creates no cache folder itself, while prune() walks a folder and its subfolders, adds
 * up the regular files and deletes by age. Neither keeps any state between calls.
 */
#include "engine/platform/CacheFolder.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

bool usesXdgFolders() {
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    return false;
#else
    return true;
#endif
}

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct CachedFile {
    fs::path path;
    fs::file_time_type written;
    uintmax_t bytes;
};

}  // namespace

std::string CacheFolder::forUser(const std::string& gameName) {
    if (usesXdgFolders()) {
        std::string folder = gameName;  // Unix folder names are lower case
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        for (char& c : folder) c = char(std::tolower((unsigned char)c));
        // An XDG folder must be absolute; a relative one is ignored, as the convention says.
        fs::path xdg = fromEnvironment("XDG_CACHE_HOME");
        if (xdg.is_absolute()) return (xdg / folder).string();
        fs::path home = fromEnvironment("HOME");
        if (home.is_absolute()) return (home / ".cache" / folder).string();
    }
    char* pref = SDL_GetPrefPath(gameName.c_str(), gameName.c_str());
    if (!pref) return {};
    std::string dir = (fs::path(pref) / "cache").string();
    SDL_free(pref);
    return dir;
}

uintmax_t CacheFolder::prune(const std::string& dir, uintmax_t capBytes) {
    std::error_code error;
    std::vector<CachedFile> files;
    uintmax_t total = 0;
    // A folder that does not exist sets error, so the loop is skipped and 0 is returned.
    for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        CachedFile f{it->path(), it->last_write_time(ignored), it->file_size(ignored)};
        if (ignored) continue;
        total += f.bytes;
        files.push_back(std::move(f));
    }
    if (total <= capBytes) return total;
    std::sort(files.begin(), files.end(),
              [](const CachedFile& a, const CachedFile& b) { return a.written < b.written; });
    for (const CachedFile& f : files) {
        // With files of 30, 20 and 10 bytes, oldest first, and a cap of 35, only the first goes:
        // 60 - 30 = 30.
        if (total <= capBytes) break;
        std::error_code ignored;
        // A file that is not removed stays in the total, so newer ones go instead and the result
        // may still exceed the cap.
        if (fs::remove(f.path, ignored)) total -= f.bytes;
    }
    SDL_Log("cache '%s' pruned to %ju bytes", dir.c_str(), total);
    return total;
}

}  // namespace eng
