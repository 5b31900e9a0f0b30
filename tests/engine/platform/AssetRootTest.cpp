/*
 * Checks where the engine looks for its assets and that sprites and sounds both load from the
 * folder chosen. The fixture lays out real folders on disk, and the lookup gets its inputs as a
 * plain struct, so no test needs to change the real environment or program location. The last test
 * does change the process-wide root and has to put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/AssetRoot.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// A build tree and an installed game side by side, with every place the lookup reads.
class AssetRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears what an earlier run left, since a stray folder could change which place wins.
        fs::remove_all(root);
        for (const char* dir : {"flag", "env", "build/assets", "build/bin", "source/assets",
                                "inst/bin", "inst/share/velvetmane/assets", "portable/assets"})
            fs::create_directories(root / dir);
    }
    // Expected paths and inputs both go through here, so they are spelled alike and can be
    // compared as strings.
    std::string at(const char* dir) const { return (root / dir).lexically_normal().string(); }
    // Null stands for "not given" and becomes an empty string; a name that was never created
    // stands for a folder that is missing.
    AssetRoot::Search search(const char* flag, const char* env, const char* base) const {
        return {flag ? at(flag) : "", env ? at(env) : "", base ? at(base) : "", at("build"),
                at("source/assets")};
    }

    // One folder a test: CTest runs the cases side by side.
    const fs::path root = fs::path(VM_BINARY_DIR) / "test-output" /
                          (std::string("asset-root-") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The two missing names differ: a bad environment folder falls through to the one beside the
// program, while a bad flag gives an empty result even though env exists. "build/bin" has no
// assets near it, so it falls back to the source tree.
TEST_F(AssetRootTest, TheFlagThenTheEnvironmentThenBesideTheProgramThenTheBuildTreesSource) {
    struct Case {
        const char *flag, *env, *base, *expected;
    };
    const Case cases[] = {
        {"flag", "env", "portable", "flag"},
        {nullptr, "env", "portable", "env"},
        {nullptr, "no-such-env", "portable", "portable/assets"},
        {nullptr, nullptr, "inst/bin", "inst/share/velvetmane/assets"},
        {nullptr, nullptr, "build", "build/assets"},
        {nullptr, nullptr, "build/bin", "source/assets"},
        {nullptr, nullptr, "elsewhere/bin", nullptr},  // the source tree only for build-tree runs
        {"no-such-flag", "env", "portable", nullptr},  // a folder asked for is not swapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flag ") + (c.flag ? c.flag : "-") + ", env " +
                     (c.env ? c.env : "-") + ", base " + c.base);
        EXPECT_EQ(AssetRoot::locate(search(c.flag, c.env, c.base)),
                  c.expected ? at(c.expected) : "");
    }
}

TEST_F(AssetRootTest, AFolderNamedButMissingIsLogged) {
    LogCapture log;
    AssetRoot::locate(search(nullptr, "no-such-env", "portable"));
    // The quote in the pattern ties the match to the end of the logged path.
    EXPECT_EQ(log.count("no-such-env' does not exist"), 1) << log.all();
}

TEST_F(AssetRootTest, DrawingsAndSoundsReadTheSameFolder) {
    const std::string previous = AssetRoot::path();
    fs::create_directories(root / "flag/art");
    fs::create_directories(root / "flag/audio");
    // The temporary stream closes at the end of the statement, so the drawing is on disk before it
    // is loaded.
    std::ofstream(root / "flag/art/dot.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"></svg>";
    std::ofstream(root / "flag/audio/blip.sfx") << "tone 440 0.1\n";
    // The slash is added on purpose: the root must read back without it.
    AssetRoot::set(at("flag") + "/");
    AudioCache::clearMemory();
    EXPECT_EQ(Sprite::assetRoot(), at("flag"));
    EXPECT_EQ(Sprite::load("art/dot.svg").nativeSize().x, 40.0f);
    EXPECT_GT(AudioClip::load("audio/blip.sfx").lengthSeconds(), 0.05);
    // The memory cache is emptied on both sides of the change of root, so no clip read under one
    // root is left for the other. The checks above are EXPECTs, which carry on after a failure, so
    // the old root is still restored.
    AudioCache::clearMemory();
    AssetRoot::set(previous);
}

}  // namespace
}  // namespace eng::test
