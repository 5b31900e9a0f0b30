/*
 * Works out which folder assets are read from and remembers the answer. The first path() call
 * gathers the possible places into a Search and takes the first candidate that is a folder, unless
 * set() has already given one; set() also replaces an answer found earlier. The generated folder
 * is remembered separately, and set() does not touch it.
 */
#include "engine/platform/AssetRoot.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace eng {
namespace {

namespace fs = std::filesystem;

// VM_BUILD_DIR, VM_SOURCE_ASSETS and VM_GENERATED_DIR are given to this file alone by the build:
// only the build tree's own programs read the source tree.

struct Roots {
    // Unset means not searched yet, while an empty string means nothing was found, so a failed
    // search is not repeated on each path() call.
    std::optional<std::string> assets;
    std::optional<std::string> generated;
};

Roots& roots() {
    static Roots r;
    return r;
}

bool isFolder(const std::string& dir) {
    std::error_code ignored;
    // With an error_code, is_directory returns false on failure instead of throwing.
    return !dir.empty() && fs::is_directory(dir, ignored);
}

// Stops at one character, so the root folder "/" does not become empty.
std::string withoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

bool isInside(const std::string& dir, const std::string& folder) {
    if (dir.empty() || folder.empty()) return false;
    std::error_code ignored;
    std::string d = withoutTrailingSlash(fs::weakly_canonical(dir, ignored).string());
    std::string f = withoutTrailingSlash(fs::weakly_canonical(folder, ignored).string());
    // The added slash keeps siblings out: /a/build/bin is inside /a/build, but /a/build2 is not.
    return d == f || d.rfind(f + "/", 0) == 0;
}

std::string executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = base;
    SDL_free(base);
    return dir;
}

bool runsFromBuildTree() {
    return isInside(executableFolder(), VM_BUILD_DIR);
}

}  // namespace

const std::string& AssetRoot::path() {
    Roots& r = roots();
    if (!r.assets) r.assets = locate(forThisProgram(""));
    return *r.assets;
}

const std::string& AssetRoot::generatedPath() {
    Roots& r = roots();
    if (!r.generated) r.generated = runsFromBuildTree() ? std::string(VM_GENERATED_DIR) : "";
    return *r.generated;
}

void AssetRoot::set(std::string dir) {
    roots().assets = withoutTrailingSlash(std::move(dir));
}

AssetRoot::Search AssetRoot::forThisProgram(const std::string& flag) {
    const char* environment = std::getenv("VELVETMANE_ASSETS");
    return {flag, environment ? environment : "", executableFolder(), VM_BUILD_DIR,
            VM_SOURCE_ASSETS};
}

std::vector<std::string> AssetRoot::candidates(const Search& where) {
    std::vector<std::string> dirs;
    // A flag rules out every other place, so if its folder is missing locate() returns empty
    // rather than falling back.
    if (!where.flag.empty()) return {withoutTrailingSlash(where.flag)};
    if (!where.environment.empty()) dirs.push_back(withoutTrailingSlash(where.environment));
    if (!where.base.empty()) {
        // With base /opt/g/bin/ this gives /opt/g/bin/assets, then /opt/g/share/velvetmane/assets;
        // the paths are tidied as text, without touching the disk.
        fs::path base(where.base);
        dirs.push_back((base / "assets").lexically_normal().string());
        dirs.push_back(
            (base / ".." / "share" / "velvetmane" / "assets").lexically_normal().string());
    }
    if (isInside(where.base, where.buildDir) && !where.sourceAssets.empty())
        dirs.push_back(where.sourceAssets);
    return dirs;
}

std::string AssetRoot::locate(const Search& where) {
    for (const std::string& dir : candidates(where)) {
        if (isFolder(dir)) return dir;
        if (dir == withoutTrailingSlash(where.flag) ||
            dir == withoutTrailingSlash(where.environment))
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "asset folder '%s' does not exist",
                        dir.c_str());
    }
    return {};
}

}  // namespace eng
