/*
 * Checks how the game's arguments become LaunchOptions: each flag with a good value, values that
 * have to be refused with a reason, and folders and window sizes that depend on more than their
 * spelling. The helper below stands in for main(), and each test reads either the options or the
 * error, depending on the result's ok.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/app/CommandLine.h"
#include "support/LogCapture.h"

namespace eng::test {

// Puts a program name in front, as main() receives one, so the tests list only the flags. The list
// is taken by value, which leaves the caller's table unchanged by the insert.
static CommandLineResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velvetmane");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryFlag) {
    CommandLineResult r = parse(
        {"--data-dir", "/tmp/d", "--headless", "--scene", "Living Room Scene", "--seconds", "20",
         "--screenshot", "/tmp/s.png", "--seed", "42", "--offline", "--window", "800x600",
         "--replay", "/tmp/r.replay", "--echo-stores", "--frame-times", "--sound-log"});
    ASSERT_TRUE(r.ok) << r.error;
    const LaunchOptions& o = r.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Living Room Scene");
    EXPECT_DOUBLE_EQ(o.seconds.value(), 20.0);
    EXPECT_EQ(o.screenshotPath, "/tmp/s.png");
    EXPECT_EQ(o.seed.value(), 42u);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.replayPath, "/tmp/r.replay");
    EXPECT_TRUE(o.frameTimes);
    EXPECT_TRUE(o.soundLog);
    EXPECT_TRUE(o.echoStores);
}

TEST(CommandLineTest, RefusesUnknownFlagsAndBadValues) {
    // Covers a missing value, text in place of a number, a negative or infinite one, letters after
    // digits, a size without a height or too small, an empty name and a word without dashes.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},          {"--seconds"},         {"--seconds", "soon"}, {"--seconds", "-1"},
        {"--seconds", "inf"}, {"--seed", "12abc"},   {"--seed", "-3"},      {"--window", "800"},
        {"--window", "axb"},  {"--window", "10x10"}, {"--scene", ""},       {"headless"},
    };
    for (auto& args : bad) {
        CommandLineResult r = parse(args);
        EXPECT_FALSE(r.ok) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_NE(usageLine("velvetmane").find("--window WxH"), std::string::npos);
}

TEST(CommandLineTest, FoldersAreCheckedAndLargeWindowsCapped) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VM_BINARY_DIR) / "test-output" / "command-line";
    fs::create_directories(dir);
    const std::string folder = dir.string(), file = (dir / "prefs.txt").string();
    // The unnamed stream closes at the end of this statement, so the file is on disk before any
    // case looks at it.
    std::ofstream(file) << "not a folder";
    const std::string missing = (dir / "no-such-folder").string();

    struct Case {
        // Holds strings and not pointers, because the paths are put together at run time.
        std::vector<std::string> args;
        bool ok;
        std::string errorOrWindow;  // what the error says, or the window size opened
        bool logged = false;
    };
    // Each side of a window is capped at 8192 by itself: 20000x1080 keeps its height and so
    // changes shape. Exactly 8192 passes without a log line, while a number too long for a 32-bit
    // integer is refused and not capped.
    const Case cases[] = {
        {{"--data-dir", file}, false, "names a file"},
        {{"--data-dir", missing}, true, "1280x720"},  // made when the game opens
        {{"--assets", missing}, false, "names no folder"},
        {{"--assets", file}, false, "names no folder"},
        {{"--assets", folder}, true, "1280x720"},
        {{"--window", "8192x4608"}, true, "8192x4608"},
        {{"--window", "20000x1080"}, true, "8192x1080", true},
        {{"--window", "12000x90000"}, true, "8192x8192", true},
        {{"--window", "99999999999x1080"}, false, "--window takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        LogCapture log;
        // The pointers stay good during the call because the strings belong to the table.
        CommandLineResult r = parse({c.args[0].c_str(), c.args[1].c_str()});
        ASSERT_EQ(r.ok, c.ok) << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find(c.errorOrWindow), std::string::npos) << r.error;
            // A refused command line has no window size worth comparing.
            continue;
        }
        EXPECT_EQ(
            std::to_string(r.options.windowWidth) + "x" + std::to_string(r.options.windowHeight),
            c.errorOrWindow);
        EXPECT_EQ(log.count("larger than a renderer can hold"), c.logged ? 1 : 0);
    }
    EXPECT_NE(usageLine("velvetmane").find("--assets DIR"), std::string::npos);
}

}  // namespace eng::test
