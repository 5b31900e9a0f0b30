// Every layout the game ships must load: each drawing it names exists, names are unique and each
// parent is named above its children. Building it must find every drawing readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

class LayoutLintTest : public EngineFixture {};

TEST_F(LayoutLintTest, EveryLayoutLoadsAndBuilds) {
    const fs::path root = fs::path(VM_SOURCE_DIR) / "assets";
    ASSERT_EQ(Sprite::assetRoot(), root.string());
    openEmptyScene();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("layout") || entry.path().extension() != ".toml") continue;
        ++checked;
        const std::string path = fs::relative(entry.path(), root).string();
        // A fresh capture for each layout, so a logged message is blamed on the file that caused
        // it.
        LogCapture log;
        Layout layout = Layout::load(path);
        EXPECT_TRUE(layout.ok()) << layout.error();

        // The counter is shared by all layouts and never reset here, so only its growth during
        // this layout counts.
        const int missesBefore = Layout::missedLookups();
        LayoutObjects made = layout.build(GameObject::create(path)->transform());
        // One object per entry: a lower count means an entry was dropped while building.
        EXPECT_EQ(made.count(), static_cast<int>(layout.entries().size())) << path;
        for (const LayoutEntry& e : layout.entries()) {
            // Entries without a drawing are plain objects and need no image.
            if (e.drawing.empty()) continue;
            Image* image = made.image(e.name);
            // An assertion rather than an expectation, because the next line reads through the
            // pointer. A failure therefore ends the whole test and leaves later layouts unchecked.
            ASSERT_NE(image, nullptr) << path << ": " << e.name;
            EXPECT_FALSE(image->sprite.asset()->missing) << path << ":" << e.line;
        }
        EXPECT_EQ(Layout::missedLookups(), missesBefore) << path;
        EXPECT_EQ(log.all(), "") << path;
    }
    // Fails if the walk matched no layout files at all.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace eng::test
