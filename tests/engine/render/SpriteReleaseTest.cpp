// Drawings are remembered while a sprite holds them and forgotten once none does, so a room left
// behind keeps none of its drawings' text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/AssetRoot.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/render/Sprite.h"

namespace sprite_release_test {
namespace {

using eng::Sprite;

void drawSquare(const eng::test::TempFolder& dir, const std::string& name, int side) {
    std::ofstream(dir / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side
                              << "\" height=\"" << side << "\"></svg>";
}

TEST(SpriteReleaseTest, OnlyDrawingsNoSpriteHoldsAreReadAgain) {
    eng::test::TempFolder dir;
    const std::string oldRoot = Sprite::assetRoot();
    eng::AssetRoot::set(dir.str());
    drawSquare(dir, "held.svg", 10);
    drawSquare(dir, "dropped.svg", 10);
    const Sprite held = Sprite::load("held.svg");
    Sprite::load("dropped.svg");
    Sprite tinted = Sprite::load("held.svg", {{"coat", "#FFD6E8"}});  // another key, dropped next
    tinted = Sprite();
    drawSquare(dir, "held.svg", 20);
    drawSquare(dir, "dropped.svg", 20);

    Sprite::releaseUnused();
    EXPECT_EQ(Sprite::load("held.svg"), held) << "still held: remembered";
    EXPECT_EQ(Sprite::load("held.svg").nativeSize().x, 10.0f);
    EXPECT_EQ(Sprite::load("dropped.svg").nativeSize().x, 20.0f) << "forgotten: read again";
    EXPECT_EQ(Sprite::load("held.svg", {{"coat", "#FFD6E8"}}).nativeSize().x, 20.0f);
    eng::AssetRoot::set(oldRoot);
}

}  // namespace
}  // namespace sprite_release_test
