// A returned write must outlast a power cut, not only a killed game: the kill test cannot see a
// missing sync, so the connection's settings are read and a cut is simulated under SQLite.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/PowerCutVfs.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/prefs/SqliteStore.h"

namespace eng::test {
namespace {

constexpr int kWrites = 120;

std::string valueOf(int i) {
    // Some values span pages, so commits move several pages at once.
    return std::to_string(i) + ":" + std::string(static_cast<size_t>(i * 37 % 3000), 'v');
}

TEST(PrefsDurabilityTest, TheStoreLogsAheadAndSyncsEveryCommit) {
    TempFolder dir;
    LogCapture quiet;
    std::string problem;
    auto store = SqliteStore::open(dir.str(), problem);
    ASSERT_NE(store, nullptr) << problem;
    const SqliteStore::Durability d = store->durability();
    EXPECT_EQ(d.journalMode, "wal");
    EXPECT_EQ(d.synchronous, 2) << "FULL: the log is synced at every commit";
}

// Writes kWrites values through a plain connection with the given sync setting, then cuts.
int survivorsOfAPlainConnection(const fs::path& file, const char* synchronous) {
    int survivors = 0;
    {
        PowerCutVfs vfs;
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const std::string setup = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = ") +
                                  synchronous + "; CREATE TABLE t(k INTEGER PRIMARY KEY, v TEXT);";
        sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
        for (int i = 0; i < kWrites; ++i) {
            const std::string insert =
                "INSERT INTO t VALUES(" + std::to_string(i) + ", '" + valueOf(i) + "')";
            sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
        }
        vfs.cut();
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(
        db, "SELECT count(*) FROM t",
        [](void* out, int, char** v, char**) {
            *static_cast<int*>(out) = std::atoi(v[0]);
            return 0;
        },
        &survivors, nullptr);
    sqlite3_close(db);
    return survivors;
}

TEST(PrefsDurabilityTest, TheSimulatedCutTakesBackWhatWasNotSynced) {
    // The check on the check: without syncs at commit, a cut loses acknowledged rows.
    const struct {
        const char* synchronous;
        bool allSurvive;
    } cases[] = {{"OFF", false}, {"NORMAL", false}, {"FULL", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.synchronous);
        TempFolder dir;
        const int survivors = survivorsOfAPlainConnection(dir / "plain.sqlite", c.synchronous);
        EXPECT_EQ(survivors == kWrites, c.allSurvive) << survivors << " of " << kWrites;
    }
}

TEST(PrefsDurabilityTest, EveryReturnedSetOutlastsAPowerCut) {
    TempFolder dir;
    LogCapture log;
    {
        PowerCutVfs vfs;
        auto store = openPreferenceStore(dir.str());
        ASSERT_EQ(store->status(), PreferenceStore::Status::Saving) << store->statusText();
        for (int i = 0; i < kWrites; ++i) {
            store->setString("s" + std::to_string(i % 40), valueOf(i));
            store->setInt("count", i);
            if (i % 7 == 0) store->deleteKey("s" + std::to_string((i + 3) % 40));
        }
        vfs.cut();
    }
    // The mirror of the same writes in memory is what every returned set promised.
    MemoryStore promised;
    for (int i = 0; i < kWrites; ++i) {
        promised.setString("s" + std::to_string(i % 40), valueOf(i));
        promised.setInt("count", i);
        if (i % 7 == 0) promised.deleteKey("s" + std::to_string((i + 3) % 40));
    }
    auto store = openPreferenceStore(dir.str());
    ASSERT_EQ(store->status(), PreferenceStore::Status::Saving) << store->statusText();
    EXPECT_EQ(store->getInt("count", -1), kWrites - 1);
    for (int k = 0; k < 40; ++k) {
        const std::string key = "s" + std::to_string(k);
        EXPECT_EQ(store->hasKey(key), promised.hasKey(key)) << key;
        EXPECT_EQ(store->getString(key), promised.getString(key)) << key;
    }
}

}  // namespace
}  // namespace eng::test
