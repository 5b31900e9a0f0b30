/*
 * Turns an SVG path and its colour tokens into a description that sprites share. Loading looks in
 * a map keyed by path and tokens, and on a miss reads the file, takes its size, fills the tokens
 * and stores the result, failed reads included. The map holds one reference to each description
 * and every sprite another, which is how unused ones are found. The map has no lock, so loading
 * and releasing must not overlap between threads; describing touches neither the map nor the log.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <regex>
#include <set>
#include <unordered_map>

#include "engine/audio/FileBytes.h"
#include "engine/platform/AssetRoot.h"

namespace eng {
namespace {

std::string fillTokens(std::string text, const ColorTokens& tokens) {
    for (auto& [name, value] : tokens) {
        std::string needle = "{{" + name + "}}";
        // The search resumes after the inserted value, so a value that contains its own token
        // cannot loop for ever.
        for (size_t at = text.find(needle); at != std::string::npos;
             at = text.find(needle, at + value.size()))
            text.replace(at, needle.size(), value);
    }
    return text;
}

bool readSize(const std::string& svg, Vec2& size) {
    // Only the opening svg tag is searched, so the width of a shape inside the drawing is never
    // taken for the drawing's own. A unit after the number is ignored: "64px" reads as 64.
    static const std::regex svgTag(R"(<svg\b[^>]*>)");
    static const std::regex width(R"(\bwidth\s*=\s*["']\s*([0-9.]+))");
    static const std::regex height(R"(\bheight\s*=\s*["']\s*([0-9.]+))");
    std::smatch tag, w, h;
    if (!std::regex_search(svg, tag, svgTag)) return false;
    std::string head = tag.str();
    if (!std::regex_search(head, w, width) || !std::regex_search(head, h, height)) return false;
    size = {std::stof(w[1]), std::stof(h[1])};
    return size.x > 0.0f && size.y > 0.0f;
}

// What the texture cache keys on; describe(key) reads it back.
std::string keyOf(const std::string& path, const ColorTokens& tokens) {
    // The token map is sorted by name, so equal tokens give equal keys however they were added:
    // b=2 and a=1 on path p give "p|a=1|b=2".
    std::string key = path;
    for (auto& [name, value] : tokens) key += "|" + name + "=" + value;
    return key;
}

// Through the file reader's checks, so a pipe where a drawing should be never blocks.
bool fileExists(const std::string& file) {
    SDL_RWops* rw = openFileForReading(file);
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
}

}  // namespace

const std::string& Sprite::assetRoot() {
    return AssetRoot::path();
}

const std::string& Sprite::path() const {
    static const std::string empty;
    return asset_ ? asset_->path : empty;
}

SpriteAsset Sprite::describe(const std::string& path, const ColorTokens& tokens) {
    SpriteAsset asset;
    asset.path = path;
    asset.tokens = tokens;
    asset.key = keyOf(path, tokens);
    asset.nativeSize = {100.0f, 100.0f};
    std::string text;
    const bool ok = readFileBytes(AssetRoot::path() + "/" + path, text);
    Vec2 size;
    // The size is read before the tokens are filled in, so width and height must be plain numbers
    // in the file itself.
    if (ok && readSize(text, size)) {
        asset.nativeSize = size;
        asset.svgText = fillTokens(std::move(text), tokens);
    } else {
        asset.missing = true;
    }
    return asset;
}

SpriteAsset Sprite::describeKey(const std::string& key) {
    size_t bar = key.find('|');
    ColorTokens tokens;
    // For "art/x.svg|coat=#FFD6E8" the bar is at 9 and the one pair splits at its first '='. A
    // value may thus hold '=', but no path, name or value may hold '|'. Without a bar the loop is
    // skipped and the whole key is the path.
    for (size_t at = bar; at != std::string::npos;) {
        size_t next = key.find('|', at + 1);
        std::string pair = key.substr(at + 1, next == std::string::npos ? next : next - at - 1);
        size_t eq = pair.find('=');
        if (eq != std::string::npos) tokens[pair.substr(0, eq)] = pair.substr(eq + 1);
        at = next;
    }
    return describe(key.substr(0, bar), tokens);
}

namespace {

std::unordered_map<std::string, std::shared_ptr<const SpriteAsset>>& loadedAssets() {
    static std::unordered_map<std::string, std::shared_ptr<const SpriteAsset>> loaded;
    return loaded;
}

}  // namespace

void Sprite::releaseUnused() {
    // A count of one means that only the map still holds the description.
    std::erase_if(loadedAssets(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

Sprite Sprite::load(const std::string& path, const ColorTokens& tokens) {
    auto& loaded = loadedAssets();
    static std::set<std::string> reported;
    std::string key = keyOf(path, tokens);
    Sprite sprite;
    if (auto it = loaded.find(key); it != loaded.end()) {
        sprite.asset_ = it->second;
        return sprite;
    }
    auto asset = std::make_shared<SpriteAsset>(describe(path, tokens));
    // Reported by path rather than by key, so one bad file asked for in several colours logs once,
    // even after its description has been released.
    if (asset->missing && reported.insert(path).second) {
        bool exists = fileExists(AssetRoot::path() + "/" + path);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "art '%s' is %s; drawing a placeholder",
                     path.c_str(), exists ? "not a sized SVG" : "missing");
    }
    loaded[key] = asset;
    sprite.asset_ = std::move(asset);
    return sprite;
}

}  // namespace eng
