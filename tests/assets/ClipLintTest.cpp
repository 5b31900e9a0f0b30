// Every clip the game ships reads without a fault, and each is named after its file (builders and
// animators ask for clips by those names).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/ClipParser.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

TEST(ClipLintTest, EveryClipReadsCleanAndIsNamedAfterItsFile) {
    const fs::path root = fs::path(VM_SOURCE_DIR) / "assets" / "anim";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".clip") continue;
        ++checked;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = fs::relative(entry.path(), root).string();
        ClipParseResult read = ClipParser::parse(text.str(), source);
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        ASSERT_TRUE(read.clip) << source;
        EXPECT_EQ(read.clip->name(), entry.path().stem().string()) << source;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace eng::test
