#include <gtest/gtest.h>

#include <vector>

#include "engine/app/CommandLine.h"

namespace eng::test {

static CommandLineResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velvetmane");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryFlag) {
    CommandLineResult r =
        parse({"--data-dir", "/tmp/d", "--headless", "--scene", "Living Room Scene", "--seconds",
               "20", "--screenshot", "/tmp/s.png", "--seed", "42", "--offline", "--window",
               "800x600", "--replay", "/tmp/r.replay", "--echo-stores", "--frame-times"});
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
    EXPECT_TRUE(o.echoStores);
}

TEST(CommandLineTest, RefusesUnknownFlagsAndBadValues) {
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

}  // namespace eng::test
