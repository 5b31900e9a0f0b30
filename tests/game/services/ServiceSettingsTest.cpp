// The links the services open: read from the game's settings file, overridden per run by the
// environment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/services/ServiceSettings.h"
#include "support/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test.
class EnvironmentVariable {
  public:
    // The final 1 makes setenv replace a value the variable already has, so the test's value wins
    // over the one in the shell that started the run.
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        setenv(name, value, 1);
    }
    // Runs when the test's scope ends, also when a fatal assertion returns early, and leaves the
    // variable unset whatever it held before.
    ~EnvironmentVariable() { unsetenv(name_); }

  private:
    // Borrowed, not copied: the string must outlive this object, as the literals passed by the
    // tests do.
    const char* name_;
};

TEST(ServiceSettingsTest, ReadsKeyValueLinesAndSkipsWhatItCannotUse) {
    struct Case {
        const char* text;
        // Fields in the order PrivacyPolicy, MoreGames, StorePrefix, PackageName; an empty string
        // means the text gave no usable value.
        ServiceSettings want;
        // Lines that apply must refuse. In the "just words" case the first line has no '=' and the
        // second misspells its key's case, which makes 2, yet the MoreGames line after them still
        // counts. An empty value, as in "PrivacyPolicy=", is not faulty.
        int faulty;
    };
    const Case cases[] = {
        {"PrivacyPolicy=https://a.example/p\nMoreGames=https://a.example/g\n",
         {"https://a.example/p", "https://a.example/g", "", ""},
         0},
        // Space around keys and values, Windows line ends, comments and blank lines.
        {"# links\r\n\r\n  PrivacyPolicy =  https://a.example/p  \r\n",
         {"https://a.example/p", "", "", ""},
         0},
        // Only the first '=' splits: store addresses end in "?id=".
        {"StorePrefix=https://s.example/details?id=\nPackageName=com.a.b",
         {"", "", "https://s.example/details?id=", "com.a.b"},
         0},
        {"PrivacyPolicy=", {"", "", "", ""}, 0},
        {"PrivacyPolicy=https://a.example/p\nPrivacyPolicy=https://b.example/p",
         {"https://b.example/p", "", "", ""},
         0},
        {"just words\nPrivacypolicy=https://a.example/p\nMoreGames=https://a.example/m",
         {"", "https://a.example/m", "", ""},
         2},
        // Only secure web addresses reach the browser, and nothing it would read as an option.
        {"PrivacyPolicy=http://a.example/p", {"", "", "", ""}, 1},
        {"PrivacyPolicy=-new-window https://a.example/p", {"", "", "", ""}, 1},
        {"MoreGames=--profile=/tmp/x", {"", "", "", ""}, 1},
        {"MoreGames=file:///etc/passwd", {"", "", "", ""}, 1},
        {"MoreGames=javascript:alert(1)", {"", "", "", ""}, 1},
        {"MoreGames=https://a.example/g\x1b[2J", {"", "", "", ""}, 1},
        {"MoreGames=HTTPS://a.example/g", {"", "", "", ""}, 1},
        {"StorePrefix=m", {"", "", "", ""}, 1},
        {"PackageName=-com.a", {"", "", "", ""}, 1},
        {"PackageName=com.a&rm", {"", "", "", ""}, 1},
        {"PrivacyPolicy=https://a.example/p\nPrivacyPolicy=ftp://b.example/p",
         {"https://a.example/p", "", "", ""},
         1},
    };
    for (const Case& c : cases) {
        // A new log and new settings for each case, so neither counts nor links carry over from
        // the one before.
        eng::test::LogCapture log;
        ServiceSettings s;
        EXPECT_EQ(s.apply(c.text, "test"), c.faulty) << c.text;
        // Each refused line must log exactly one message, so this count equals the one apply
        // returns.
        EXPECT_EQ(int(log.lines.size()), c.faulty) << log.all();
        EXPECT_EQ(s.PrivacyPolicy, c.want.PrivacyPolicy) << c.text;
        EXPECT_EQ(s.MoreGames, c.want.MoreGames) << c.text;
        EXPECT_EQ(s.StorePrefix, c.want.StorePrefix) << c.text;
        EXPECT_EQ(s.PackageName, c.want.PackageName) << c.text;
    }
}

TEST(ServiceSettingsTest, TheGameShipsEveryLinkAndTheEnvironmentOverridesThem) {
    {
        // This load has to come before the variables below are set, since load reads the
        // environment too; the block also ends the capture there.
        eng::test::LogCapture log;
        ServiceSettings shipped = ServiceSettings::load(ServiceSettings::defaultPath());
        EXPECT_EQ(log.lines.size(), 0u) << log.all();
        for (const std::string* link : {&shipped.PrivacyPolicy, &shipped.MoreGames,
                                        &shipped.StorePrefix, &shipped.PackageName})
            EXPECT_FALSE(link->empty());
    }
    // Set but empty differs from unset: it replaces the file's address with nothing.
    EnvironmentVariable privacy("VELVETMANE_PRIVACY_POLICY", "");
    // The spaces around the address test that values from the environment are trimmed like those
    // in the file.
    EnvironmentVariable more("VELVETMANE_MORE_GAMES", " https://other.example/games ");
    ServiceSettings overridden = ServiceSettings::load(ServiceSettings::defaultPath());
    EXPECT_EQ(overridden.PrivacyPolicy, "") << "an empty variable empties the address";
    EXPECT_EQ(overridden.MoreGames, "https://other.example/games");
}

TEST(ServiceSettingsTest, TheEnvironmentCannotHandTheBrowserAnOptionOrAnotherScheme) {
    // Loaded before the variables exist, as the baseline that the refused overrides must fall back
    // to.
    const ServiceSettings shipped = ServiceSettings::load(ServiceSettings::defaultPath());
    EnvironmentVariable privacy("VELVETMANE_PRIVACY_POLICY", "--remote-debugging-port=9222");
    EnvironmentVariable more("VELVETMANE_MORE_GAMES", "http://plain.example/");
    EnvironmentVariable package("VELVETMANE_PACKAGE_NAME", "com.a;b");
    // Starts after the baseline load, so only the second load's messages are counted.
    eng::test::LogCapture log;
    const ServiceSettings s = ServiceSettings::load(ServiceSettings::defaultPath());
    // One refusal for each variable: an option, a plain http address and a package name with a
    // semicolon.
    EXPECT_EQ(log.count("refuses"), 3) << log.all();
    EXPECT_EQ(s.PrivacyPolicy, shipped.PrivacyPolicy) << "the file's address stays";
    EXPECT_EQ(s.MoreGames, shipped.MoreGames);
    EXPECT_EQ(s.PackageName, shipped.PackageName);
}

TEST(ServiceSettingsTest, AMissingFileLeavesTheLinksEmptyAndSaysSo) {
    // The process id keeps runs side by side from sharing the name, and nothing here creates the
    // file.
    fs::path none = fs::temp_directory_path() / ("vm-no-settings-" + std::to_string(getpid()));
    eng::test::LogCapture log;
    // A missing file is no fatal error: load still returns settings, and the log carries the news.
    ServiceSettings s = ServiceSettings::load(none.string());
    EXPECT_EQ(log.count("no settings at"), 1) << log.all();
    EXPECT_TRUE(s.PrivacyPolicy.empty());
    EXPECT_TRUE(s.PackageName.empty());
}

}  // namespace
}  // namespace game
