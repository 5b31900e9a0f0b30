// The store and other programs on the same file: a passing lock held by a second connection,
// rows the store never wrote, and a second copy of the game on the same data folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/prefs/EchoingStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/prefs/SqliteStore.h"
#include "support/ChildProcess.h"

namespace eng::test {
namespace {

using Status = PreferenceStore::Status;
// After releasing the lock, the first test runs one stretch of this many savePending calls and
// expects the values on disk, so a store that waits more than 15 calls between attempts fails
// there.
constexpr int kFramesPerTry = 15;

// A second connection to the file, as the sqlite3 tool or another program would open it.
class OtherConnection {
  public:
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    // A transaction outlives the call, so "BEGIN IMMEDIATE" holds the write lock until a later
    // run("COMMIT"), and statements run in between join that transaction. The SQLite result code
    // goes back to the caller, which asserts it where the lock matters.
    int run(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    std::vector<std::string> rows(const std::string& sql) { return rowsOf(db_, sql); }

  private:
    sqlite3* db_ = nullptr;
};

void frames(PreferenceStore& store, int n) {
    for (int i = 0; i < n; ++i) store.savePending();
}

TEST(SqliteStoreSharingTest, APassingLockLosesNothingAndNothingIsAcknowledgedBeforeItIsOnDisk) {
    TempFolder dir;
    const fs::path file = dir / "prefs.sqlite";
    LogCapture log;
    Platform::get().resetForTests();
    auto store = std::make_unique<EchoingStore>(openPreferenceStore(dir.str()));
    store->setInt("stars", 1);
    store->setInt("spare", 1);
    OtherConnection other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);

    // The echo prints "end" once a change is saved, so three changes made under the lock must
    // leave none in the captured text.
    testing::internal::CaptureStdout();
    store->setInt("stars", 2);
    store->setFloat("tub", 0.5f);
    store->deleteKey("spare");
    const std::string echoed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(echoed.find("end"), std::string::npos) << "acknowledged while locked:\n" << echoed;
    EXPECT_EQ(store->status(), Status::WriteFailing);
    EXPECT_EQ(log.count("database is locked"), 1u) << log.all();
    EXPECT_EQ(store->getInt("stars"), 2) << "the game reads what it set";

    frames(*store, kFramesPerTry * 8);  // two seconds of frames, still locked
    EXPECT_EQ(store->status(), Status::WriteFailing);
    EXPECT_EQ(log.count("still cannot save"), 1u) << log.all();
    ASSERT_EQ(Platform::get().toastsShown().size(), 1u);
    EXPECT_NE(Platform::get().toastsShown()[0].find("cannot be saved"), std::string::npos);
    frames(*store, kFramesPerTry * 8);
    EXPECT_EQ(log.count("still cannot save"), 1u) << "reported once per stretch of failures";

    ASSERT_EQ(other.run("COMMIT"), SQLITE_OK);
    frames(*store, kFramesPerTry);
    EXPECT_EQ(store->status(), Status::Saving) << "saved without waiting for another change";
    // The lock held back an overwrite, a new key and a deletion, and the retry has to deliver them
    // together: stars goes from 1 to 2, tub appears and spare is gone.
    EXPECT_EQ(other.rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"stars|2", "tub|0.5"}));
    testing::internal::CaptureStdout();
    store->setInt("bath", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "begin int 4:bath 1\nend\n");
    Platform::get().resetForTests();
}

TEST(SqliteStoreSharingTest, ClosingWaitsForAPassingLockAndSaysWhatALastingOneLoses) {
    for (bool lockPasses : {true, false}) {
        SCOPED_TRACE(lockPasses ? "the lock passes" : "the lock lasts");
        TempFolder dir;
        const fs::path file = dir / "prefs.sqlite";
        LogCapture log;
        auto store = openPreferenceStore(dir.str());
        OtherConnection other(file);
        ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
        store->setFloat("tub", 0.25f);  // the meters written back as the game quits
        std::thread release;
        if (lockPasses)
            release = std::thread([&] {
                // The release comes 300 ms later on a second thread, so saveBeforeQuit has to wait
                // out the lock instead of finding it free.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                other.run("COMMIT");
            });
        EXPECT_EQ(store->saveBeforeQuit(), lockPasses) << "the game's exit status says so";
        // A lasting lock is still held while the store is destroyed, so closing cannot save the
        // value either and has to log the loss.
        store.reset();
        if (release.joinable()) release.join();
        other.run("COMMIT");
        EXPECT_EQ(other.rows("SELECT value FROM prefs WHERE key = 'tub'"),
                  lockPasses ? std::vector<std::string>{"0.25"} : std::vector<std::string>{});
        EXPECT_EQ(log.count("never reached"), lockPasses ? 0u : 1u) << log.all();
    }
}

TEST(SqliteStoreSharingTest, ARetryKeepsRowsItNeverWroteAndAnotherProgramsChanges) {
    TempFolder dir;
    const fs::path file = dir / "prefs.sqlite";
    {
        // The inner scope closes this connection before the store opens the file. The rows colour
        // and picture have kinds other than int, float and string, and huge is 2^40, beyond a
        // 32-bit int.
        OtherConnection setup(file);
        setup.run(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);"
            "INSERT INTO prefs VALUES('colour', 'rgb', 'red'), ('huge', 'int', 1099511627776),"
            "('picture', 'blob', x'00ff'), ('theirs', 'int', 1), ('gone', 'int', 1);");
    }
    LogCapture log;
    auto store = openPreferenceStore(dir.str());
    OtherConnection other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    store->setInt("mine", 1);
    store->deleteKey("gone");
    ASSERT_EQ(store->status(), Status::WriteFailing);
    // The store loaded theirs as 1 and the file now says 2. A retry that wrote back everything in
    // memory would undo this, so it may touch just the keys changed through the store.
    ASSERT_EQ(other.run("UPDATE prefs SET value = 2 WHERE key = 'theirs'"), SQLITE_OK);
    ASSERT_EQ(other.run("COMMIT"), SQLITE_OK);
    store->setInt("more", 1);
    ASSERT_EQ(store->status(), Status::Saving) << log.all();
    // quote() keeps the types visible: text comes back as 'red' and the blob as X'00FF', so a row
    // rewritten as another type would show.
    EXPECT_EQ(other.rows("SELECT key, kind, quote(value) FROM prefs ORDER BY key"),
              (std::vector<std::string>{"colour|rgb|'red'", "huge|int|1099511627776", "mine|int|1",
                                        "more|int|1", "picture|blob|X'00FF'", "theirs|int|2"}));
}

#ifdef __linux__
constexpr const char* kSharingWriter = VM_BINARY_DIR "/tests/prefs_writer";
constexpr const char* kGame = VM_BINARY_DIR "/velvetmane";

// The command goes through the shell unquoted, so args and the errors path must hold no spaces or
// shell characters. Returns the exit status, or -1 when the command did not exit normally.
int runGame(const std::string& args, const fs::path& errors) {
    const std::string cmd = std::string(kGame) + " " + args + " >/dev/null 2>" + errors.string();
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SqliteStoreSharingTest, OneCopyOfTheGamePlaysOnADataFolderAndASecondOneSaysSoAndStops) {
    TempFolder dir;
    const fs::path folder = dir / "data";
    {
        ChildProcess first({kSharingWriter, folder.string(), "0"}, dir / "writer.txt");
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(first.read(64)) << readFile(dir / "writer.txt");

        LogCapture log;
        // A folder in use gives a null pointer, while a folder that cannot be written gives a
        // store in memory, so callers have to tell the two apart.
        EXPECT_EQ(openPreferenceStore(folder.string()), nullptr);
        EXPECT_EQ(log.count("another copy of the game is playing on"), 1u) << log.all();
        const fs::path errors = dir / "second.txt";
        EXPECT_NE(runGame("--headless --seconds 0.2 --data-dir " + folder.string(), errors), 0);
        EXPECT_NE(readFile(errors).find("another copy of the game"), std::string::npos)
            << readFile(errors);
        // The kill gives the writer no chance to close its store, so the open below works only if
        // its claim on the folder ends with the process.
        EXPECT_TRUE(first.kill()) << "the first copy kept playing";
    }
    LogCapture log;
    auto store = openPreferenceStore(folder.string());
    ASSERT_NE(store, nullptr) << "a killed copy lets go of the folder";
    EXPECT_EQ(store->status(), Status::Saving) << store->statusText();
    EXPECT_TRUE(store->hasKey("i0"));
}
#endif

}  // namespace
}  // namespace eng::test
