#pragma once
// A drawing: an SVG file under assets/art with its colour tokens ({{coat}} -> #FFD6E8) filled in.
// Its native size in canvas units is the SVG's width and height. Copies share one description.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

using ColorTokens = std::map<std::string, std::string>;

struct SpriteAsset {
    std::string path;     // relative to the asset root, e.g. "art/hud/star.svg"
    ColorTokens tokens;   // token name (without braces) -> replacement text
    Vec2 nativeSize;      // canvas units; a missing file gets 100 x 100
    std::string svgText;  // the drawing with tokens replaced; empty when missing or malformed
    bool missing = false;
    std::string key;  // path and tokens: what the texture cache keys on
};

class Sprite {
  public:
    Sprite() = default;
    /// Loads and remembers the drawing; a missing or malformed file logs its path once and draws
    /// as a visible placeholder.
    static Sprite load(const std::string& path, const ColorTokens& tokens = {});
    /// Forgets the drawings no sprite holds any more (a scene change let them go); they are read
    /// again when next loaded.
    static void releaseUnused();
    /// The drawing read afresh, not remembered and not logged, so any thread may call it.
    static SpriteAsset describe(const std::string& path, const ColorTokens& tokens = {});
    /// The same from an asset key ("art/x.svg|coat=#FFD6E8"), as the texture cache keeps them.
    static SpriteAsset describeKey(const std::string& key);
    /// Where art is looked up: the game's one asset folder (AssetRoot::path()).
    static const std::string& assetRoot();

    explicit operator bool() const { return static_cast<bool>(asset_); }
    bool operator==(const Sprite& o) const { return asset_ == o.asset_; }
    const SpriteAsset* asset() const { return asset_.get(); }
    Vec2 nativeSize() const { return asset_ ? asset_->nativeSize : Vec2{}; }
    const std::string& path() const;

  private:
    std::shared_ptr<const SpriteAsset> asset_;
};

}  // namespace eng
