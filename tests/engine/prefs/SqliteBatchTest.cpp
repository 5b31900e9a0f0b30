// Several floats set as one write: on a real file, every value lands or (when the file cannot
// take the transaction) every value is kept and saved as a single set would be.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

#include "engine/prefs/PrefsTestSupport.h"
#include "engine/prefs/SqliteStore.h"

namespace eng::test {
namespace {

using Status = PreferenceStore::Status;
using Floats = std::vector<std::pair<std::string, float>>;

const Floats kMeters = {{"bath", 0.25f},  {"food", 0.5f},   {"sleep", 0.75f}, {"play", 1.0f},
                        {"doctor", 0.1f}, {"toilet", 0.2f}, {"hands", 0.3f}};

// Commits made to the file since the connection opened, seen from a second connection.
int dataVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr);
    int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return version;
}

TEST(SqliteBatchTest, SevenMetersLandTogetherAndSurviveReopening) {
    TempFolder dir;
    LogCapture quiet;
    {
        auto store = openPreferenceStore(dir.str());
        ASSERT_EQ(store->status(), Status::Saving);
        store->setFloat("food", 0.5f);
        sqlite3* watcher = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &watcher), SQLITE_OK);
        int before = dataVersion(watcher);
        Floats meters = kMeters;
        meters.emplace_back("broken", NAN);  // refused; the others still land
        store->setFloats(meters);
        int after = dataVersion(watcher);
        sqlite3_close(watcher);
        EXPECT_EQ(after, before + 1) << "one commit for all of them";
        EXPECT_FALSE(store->hasKey("broken"));
        EXPECT_EQ(quiet.count("broken"), 1u) << quiet.all();
        EXPECT_EQ(quiet.count("failed write"), 0u) << "nothing failed: " << quiet.all();
        EXPECT_EQ(store->status(), Status::Saving);
    }
    auto reopened = openPreferenceStore(dir.str());
    for (const auto& [key, value] : kMeters)
        EXPECT_EQ(reopened->getFloat(key, -1.0f), value) << key;
}

TEST(SqliteBatchTest, ABatchTheFileCannotTakeIsKeptAndSavedWithTheNextChange) {
    TempFolder dir;
    LogCapture log;
    {
        auto store = openPreferenceStore(dir.str());
        store->setFloat("bath", 0.9f);
        // Another program holds the write lock past the store's patience.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store->setFloats(kMeters);
        for (const auto& [key, value] : kMeters) EXPECT_EQ(store->getFloat(key), value) << key;
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        store->setInt("stars", 3);
        EXPECT_EQ(store->status(), Status::Saving) << store->statusText();
    }
    auto reopened = openPreferenceStore(dir.str());
    for (const auto& [key, value] : kMeters)
        EXPECT_EQ(reopened->getFloat(key, -1.0f), value) << key;
    EXPECT_EQ(reopened->getInt("stars"), 3);
}

TEST(SqliteBatchTest, UnchangedValuesWriteNothing) {
    TempFolder dir;
    LogCapture quiet;
    auto store = openPreferenceStore(dir.str());
    store->setFloats(kMeters);
    sqlite3* watcher = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &watcher), SQLITE_OK);
    int before = dataVersion(watcher);
    store->setFloats(kMeters);
    EXPECT_EQ(dataVersion(watcher), before);
    sqlite3_close(watcher);
}

}  // namespace
}  // namespace eng::test
