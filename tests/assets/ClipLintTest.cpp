// Every clip the game ships reads whole: a line the clip reader skips would leave a decoration
// or the unicorn standing still without anyone seeing why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/ClipParser.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

class ClipLintTest : public EngineFixture {};

TEST_F(ClipLintTest, EveryClipReadsWithoutAFault) {
    const fs::path root = fs::path(VM_SOURCE_DIR) / "assets";
    ASSERT_EQ(Sprite::assetRoot(), root.string());
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "anim")) {
        if (entry.path().extension() != ".clip") continue;
        ++checked;
        const std::string path = fs::relative(entry.path(), root).string();
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        LogCapture log;
        ClipParseResult read = ClipParser::parse(text.str(), path);
        EXPECT_TRUE(read.clip) << path;
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        EXPECT_EQ(log.all(), "") << path;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace eng::test
