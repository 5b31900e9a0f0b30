// Runs the real game binary the way a tester scripts it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The arguments pass through the shell as they are, so a caller must quote values with spaces. The
// result is the exit status, or -1 when the command did not end by exiting, so a crash cannot look
// like 0.
int runGame(const std::string& args) {
    std::string cmd = std::string(VM_BINARY_DIR "/velvetmane ") + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The process id keeps test runs going at the same time apart. Asking for the same name twice in
// one process empties the first folder.
fs::path freshDir(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("vm-binary-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(GameBinaryTest, UnknownFlagsAndBadValuesExitWithStatusTwo) {
    EXPECT_EQ(runGame("--bogus"), 2);
    EXPECT_EQ(runGame("--seconds never"), 2);
    EXPECT_EQ(runGame("--headless --scene \"No Such Scene\""), 2);
    fs::path dir = freshDir("flags");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(dir / "a-file") << "not a folder";
    EXPECT_EQ(runGame("--headless --data-dir " + (dir / "a-file").string()), 2);
    // The arguments themselves are valid here, so the failure to save gives 1, not the 2 of a
    // refused command line.
    EXPECT_EQ(runGame("--headless --seconds 0.1 --data-dir " + dir.string() + " --screenshot " +
                      (dir / "no-such-folder" / "frame.png").string()),
              1)
        << "a screenshot that cannot be saved fails the run";
    EXPECT_EQ(runGame("--help"), 0);
    fs::remove_all(dir);
}

TEST(GameBinaryTest, HeadlessRunQuitsAfterItsSecondsAndSavesAScreenshot) {
    fs::path dir = freshDir("shot");
    fs::path png = dir / "last.png";
    ASSERT_EQ(runGame("--headless --seed 3 --seconds 1 --data-dir " + dir.string() +
                      " --screenshot " + png.string()),
              0);
    ASSERT_TRUE(fs::exists(png));
    std::ifstream in(png, std::ios::binary);
    // Zeroed, so a file that is too short fails the checks below instead of leaving bytes unset.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    // PNG stores numbers with the high byte first, and width and height follow the 8-byte
    // signature and the 8 bytes of chunk length and type. 1920 is 0, 0, 7, 128: 7 * 256 + 128. The
    // bytes must be unsigned, or 128 would turn negative.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 1920);
    EXPECT_EQ(be32(20), 1080);
    fs::remove_all(dir);
}

TEST(GameBinaryTest, DamagedSaveOrUnwritableFolderStillPlays) {
    fs::path dir = freshDir("damaged");
    {
        std::ofstream junk(dir / "prefs.sqlite", std::ios::binary);
        junk << "this is not a database, just crayons";
    }
    EXPECT_EQ(runGame("--headless --seconds 0.5 --data-dir " + dir.string()), 0);
    int movedAside = 0;
    // rfind with position 0 tests for a prefix, and each match adds 1.
    for (auto& entry : fs::directory_iterator(dir))
        movedAside += entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0;
    EXPECT_EQ(movedAside, 1);
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));

    fs::path file = dir / "a-file";
    std::ofstream(file) << "x";
    // A folder cannot be created below a regular file, whatever rights the user has. The run goes
    // on without it.
    EXPECT_EQ(runGame("--headless --seconds 0.5 --data-dir " + (file / "below").string()), 0);
    fs::remove_all(dir);
}

TEST(GameBinaryTest, TheLivingRoomDrainsTheTubMeterAndStoresItOnQuitting) {
    fs::path dir = freshDir("drain");
    {
        // The block closes this store before the game opens the same folder.
        auto store = eng::openPreferenceStore(dir.string());
        store->setFloat("tubValuePreference", 0.5f);
    }
    ASSERT_EQ(
        runGame("--headless --scene \"Living Room Scene\" --seconds 20 --data-dir " + dir.string()),
        0);
    auto store = eng::openPreferenceStore(dir.string());
    // The fallback of -1 makes a missing value fail the check for more than 0.
    float tub = store->getFloat("tubValuePreference", -1.0f);
    EXPECT_GT(tub, 0.0f);
    EXPECT_LT(tub, 0.5f);
    // Lets go of the store before its folder is deleted.
    store.reset();
    fs::remove_all(dir);
}

}  // namespace
