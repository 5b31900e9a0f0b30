/*
 * Checks which folder a user's cache goes to and how an overfull one is pruned. The first part, on
 * Linux alone, sets the environment for each case through a scoped guard; the second ages real
 * files by hand and looks at which remain.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/CacheFolder.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    // Borrowed, not copied: the name must outlive the guard, as a literal does.
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty string; the
    // destructor then unsets it again.
    std::optional<std::string> old_;
};

#if defined(__linux__)
TEST(CacheFolderTest, TheUsersXdgCacheFolderOrTheOneInHome) {
    struct Case {
        const char *xdg, *home, *expected;
    };
    const Case cases[] = {
        {"/x/cache", "/home/kid", "/x/cache/game"},
        {nullptr, "/home/kid", "/home/kid/.cache/game"},
        {"", "/home/kid", "/home/kid/.cache/game"},
        {"relative/cache", "/home/kid", "/home/kid/.cache/game"},  // XDG folders are absolute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Declared inside the loop, so each case restores both variables before the next one saves
        // them.
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(CacheFolder::forUser("Game"), c.expected);
    }
}
#endif

TEST(CacheFolderTest, PruningRemovesTheOldestFilesPastTheCap) {
    const fs::path dir = fs::path(VM_BINARY_DIR) / "test-output" / "cache-prune";
    fs::remove_all(dir);
    fs::create_directories(dir / "art");
    const auto now = fs::file_time_type::clock::now();
    // Four files of 100 bytes, written an hour apart, the oldest first; one sits in a sub-folder.
    const char* names[] = {"art/a.png", "b.wav", "art/c.png", "d.wav"};
    for (int i = 0; i < 4; ++i) {
        std::ofstream(dir / names[i]) << std::string(100, 'x');
        // Has to follow the write, which would set the time to now. The ages run from 4 hours for
        // art/a.png down to 1 hour for d.wav.
        fs::last_write_time(dir / names[i], now - std::chrono::hours(4 - i));
    }
    EXPECT_EQ(CacheFolder::prune(dir.string(), 400), 400u) << "within the cap nothing goes";
    EXPECT_TRUE(fs::exists(dir / "art/a.png"));

    // The result is the bytes left, not the bytes removed: 400 is over 250, dropping a.png leaves
    // 300, still over, and dropping b.wav leaves 200.
    EXPECT_EQ(CacheFolder::prune(dir.string(), 250), 200u);
    EXPECT_FALSE(fs::exists(dir / "art/a.png"));
    EXPECT_FALSE(fs::exists(dir / "b.wav"));
    EXPECT_TRUE(fs::exists(dir / "art/c.png"));
    EXPECT_TRUE(fs::exists(dir / "d.wav"));

    EXPECT_EQ(CacheFolder::prune((dir / "no-such-folder").string(), 0), 0u);
}

}  // namespace
}  // namespace eng::test
