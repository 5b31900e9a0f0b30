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
        for (size_t at = text.find(needle); at != std::string::npos;
             at = text.find(needle, at + value.size()))
            text.replace(at, needle.size(), value);
    }
    return text;
}

bool readSize(const std::string& svg, Vec2& size) {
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

}  // namespace

const std::string& Sprite::assetRoot() {
    return AssetRoot::path();
}

const std::string& Sprite::path() const {
    static const std::string empty;
    return asset_ ? asset_->path : empty;
}

Sprite Sprite::load(const std::string& path, const ColorTokens& tokens) {
    static std::unordered_map<std::string, std::shared_ptr<const SpriteAsset>> loaded;
    static std::set<std::string> reported;
    std::string key = path;
    for (auto& [name, value] : tokens) key += "|" + name + "=" + value;
    Sprite sprite;
    if (auto it = loaded.find(key); it != loaded.end()) {
        sprite.asset_ = it->second;
        return sprite;
    }
    auto asset = std::make_shared<SpriteAsset>();
    asset->path = path;
    asset->tokens = tokens;
    asset->key = key;
    asset->nativeSize = {100.0f, 100.0f};
    std::string text;
    const bool ok = readFileBytes(AssetRoot::path() + "/" + path, text);
    Vec2 size;
    if (ok && readSize(text, size)) {
        asset->nativeSize = size;
        asset->svgText = fillTokens(std::move(text), tokens);
    } else {
        asset->missing = true;
        if (reported.insert(path).second)
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "art '%s' is %s; drawing a placeholder",
                         path.c_str(), ok ? "not a sized SVG" : "missing");
    }
    loaded[key] = asset;
    sprite.asset_ = std::move(asset);
    return sprite;
}

}  // namespace eng
