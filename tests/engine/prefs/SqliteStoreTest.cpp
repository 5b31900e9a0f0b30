/*
 * Checks the file-backed store from both sides: through its getters, status and log lines, and
 * from outside through plain SQL and raw file bytes. A typical test changes a store inside a
 * block, lets the end of the block close it, then opens the same folder again and compares, so
 * what is read the second time came from disk and not from memory. Other tests put odd or damaged
 * files in place before opening, or take away the file or the disk space while the store is open.
 * A LogCapture has to exist before the step whose messages are counted.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/prefs/SqliteStore.h"
#include "support/FullDisk.h"

namespace eng::test {
namespace {

using Status = PreferenceStore::Status;

// The capture ends when this returns, so it hides the messages of opening but not those of later
// changes or of closing. Tests that count the opening messages call openPreferenceStore directly.
std::unique_ptr<PreferenceStore> openQuietly(const fs::path& folder) {
    LogCapture quiet;
    return openPreferenceStore(folder.string());
}

// Runs SQL on a file the way the sqlite3 tool would, and returns the rows as "a|b|c" lines.
std::vector<std::string> sql(const fs::path& file, const std::string& text) {
    // SQLite creates a missing file, so the same helper also builds files for the store to find.
    // Closing before the return leaves no connection behind when the store opens the file or the
    // test reads its bytes.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::vector<std::string> rows = rowsOf(db, text);
    sqlite3_close(db);
    return rows;
}

// One key of each kind, read back with every getter: only the matching kind gives the value.
void expectThreeKinds(const PreferenceStore& store) {
    // The defaults differ from the stored values, so a getter that converted between kinds would
    // be caught: getFloat on stars must give -1, not 42. The value 0.375 is exact in binary, which
    // lets the float be compared with ==.
    EXPECT_EQ(store.getInt("stars", -1), 42);
    EXPECT_EQ(store.getFloat("stars", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("stars", "none"), "none");
    EXPECT_EQ(store.getFloat("hunger", -1.0f), 0.375f);
    EXPECT_EQ(store.getInt("hunger", -1), -1);
    EXPECT_EQ(store.getString("hunger", "none"), "none");
    EXPECT_EQ(store.getString("name", "none"), "Pip");
    EXPECT_EQ(store.getInt("name", -1), -1);
    EXPECT_EQ(store.getFloat("name", -1.0f), -1.0f);
    for (const char* key : {"stars", "hunger", "name"}) EXPECT_TRUE(store.hasKey(key)) << key;
}

TEST(SqliteStoreTest, ThreeKindsRoundTripAndSurviveReopening) {
    TempFolder dir;
    {
        LogCapture log;
        auto store = openPreferenceStore(dir.str());
        EXPECT_EQ(store->status(), Status::Saving);
        EXPECT_EQ(log.count("created '" + (dir / "prefs.sqlite").string() + "'"), 1u) << log.all();
        EXPECT_FALSE(store->hasKey("stars"));
        EXPECT_EQ(store->getInt("stars", 7), 7);
        EXPECT_EQ(store->getFloat("hunger", 0.5f), 0.5f);
        EXPECT_EQ(store->getString("name", "Star"), "Star");
        store->setInt("stars", 42);
        store->setFloat("hunger", 0.375f);
        store->setString("name", "Pip");
        expectThreeKinds(*store);
    }
    // The store is closed by now, so this reads what reached the file. typeof() shows that numbers
    // are stored as numbers and not as text, which the value column alone would not reveal.
    EXPECT_EQ(
        sql(dir / "prefs.sqlite", "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
        (std::vector<std::string>{"hunger|float|real|0.375", "name|string|text|Pip",
                                  "stars|int|integer|42"}));
    LogCapture log;
    auto reopened = openPreferenceStore(dir.str());
    EXPECT_EQ(reopened->status(), Status::Saving);
    EXPECT_EQ(log.count("3 values loaded"), 1u) << log.all();
    expectThreeKinds(*reopened);
}

TEST(SqliteStoreTest, OverwritesKeepTheLastValueAndKind) {
    TempFolder dir;
    {
        auto store = openQuietly(dir.path());
        store->setInt("bath", 1);
        store->setInt("bath", 2);
        store->setFloat("care", 0.0f);
        // 0.0f == -0.0f is true, so a store that skips unchanged values by comparing with == would
        // drop this write. The signbit check after reopening tells the two zeros apart, and its
        // default of 1.0f makes a missing key fail as well.
        store->setFloat("care", -0.0f);
        store->setInt("toy", 3);
        // A key holds one value of one kind: setting a string replaces the int, and getInt then
        // falls back to its default, in memory and after reopening.
        store->setString("toy", "ball");
        EXPECT_EQ(store->getInt("bath"), 2);
        EXPECT_EQ(store->getInt("toy", -1), -1);
        EXPECT_EQ(store->getString("toy"), "ball");
    }
    auto store = openQuietly(dir.path());
    EXPECT_EQ(store->getInt("bath"), 2);
    EXPECT_TRUE(std::signbit(store->getFloat("care", 1.0f))) << "-0 must replace 0";
    EXPECT_EQ(store->getInt("toy", -1), -1);
    EXPECT_EQ(store->getString("toy"), "ball");
}

TEST(SqliteStoreTest, DeleteKeyAndDeleteAllLast) {
    TempFolder dir;
    {
        auto store = openQuietly(dir.path());
        for (const char* key : {"a", "b", "c"}) store->setInt(key, 1);
        store->deleteKey("b");
        // Deleting a key that was never set must do nothing and leave the other keys alone.
        store->deleteKey("never-set");
        EXPECT_FALSE(store->hasKey("b"));
        EXPECT_EQ(store->getInt("b", 9), 9);
    }
    {
        auto store = openQuietly(dir.path());
        EXPECT_TRUE(store->hasKey("a"));
        EXPECT_FALSE(store->hasKey("b"));
        EXPECT_TRUE(store->hasKey("c"));
        store->deleteAll();
        EXPECT_FALSE(store->hasKey("a"));
        // Set in the same session as deleteAll, so the reopened store shows that the clearing took
        // effect before this write and did not swallow it.
        store->setInt("after", 5);
    }
    auto store = openQuietly(dir.path());
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("c"));
    EXPECT_EQ(store->getInt("after"), 5);
}

// A fresh start keeps the old file whole beside the new, empty one, and goes on saving.
TEST(SqliteStoreTest, AFreshStartKeepsTheOldFileAsideAndSavesIntoANewOne) {
    TempFolder dir;
    {
        auto store = openQuietly(dir.path());
        store->setInt("stars", 42);
        store->setString("name", "Pip");
        LogCapture log;
        ASSERT_TRUE(store->startFresh());
        EXPECT_EQ(log.count("started afresh"), 1u) << log.all();
        EXPECT_FALSE(store->hasKey("stars"));
        EXPECT_EQ(store->status(), Status::Saving);
        store->setInt("after", 5);
    }
    // The name carries the date and time, with a number added when needed. regex_match has to fit
    // the whole name, so a companion such as one ending in -wal is not counted as a second file.
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (std::regex_match(entry.path().filename().string(),
                             std::regex(R"(prefs\.sqlite\.reset-\d{8}-\d{6}(-\d+)?)")))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(sql(aside[0], "SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"name|Pip", "stars|42"}));
    auto store = openQuietly(dir.path());
    EXPECT_FALSE(store->hasKey("stars"));
    EXPECT_EQ(store->getInt("after"), 5);
}

TEST(SqliteStoreTest, OddKeysAndValuesAreStoredAsTheyAre) {
    // The keys cover SQL text, quotes, printf formats, the empty key and bytes that are not UTF-8.
    // The length 3 keeps the zero byte inside "a\0b"; the plain "a" after it would land on the
    // same row if keys were cut at that byte.
    const std::vector<std::string> keys = {
        "x'); DROP TABLE prefs;--",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "with spaces  and\ttabs\n",
        "\"double\" and 'single' quotes",
        "ünïcödé 🦄 かわいい",
        "%s%n%d",
        "",
        std::string("a\0b", 3),
        "a",
        "\xff\xfe not utf-8",
    };
    TempFolder dir;
    {
        auto store = openQuietly(dir.path());
        for (const std::string& key : keys) store->setString(key, key + "|value");
    }
    auto store = openQuietly(dir.path());
    for (const std::string& key : keys) EXPECT_EQ(store->getString(key), key + "|value") << key;
    // The count shows that none of the 10 keys shared a row and that the key with DROP TABLE was
    // stored as text and not run.
    EXPECT_EQ(sql(dir / "prefs.sqlite", "SELECT count(*) FROM prefs"),
              std::vector<std::string>{std::to_string(keys.size())});
}

TEST(SqliteStoreTest, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    TempFolder dir;
    auto sqliteStore = openQuietly(dir.path());
    MemoryStore memoryStore;
    // Both stores must follow the same rule, since a game can be given either one. The loop runs
    // over base pointers, so the same checks apply to each.
    for (PreferenceStore* store :
         {sqliteStore.get(), static_cast<PreferenceStore*>(&memoryStore)}) {
        store->setFloat("meter", 0.25f);
        for (float bad :
             {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity()}) {
            LogCapture log;
            store->setFloat("meter", bad);
            store->setFloat("fresh", bad);
            EXPECT_EQ(store->getFloat("meter"), 0.25f) << bad;
            EXPECT_FALSE(store->hasKey("fresh")) << bad;
            // Two refusals, one per key: meter keeps its 0.25 and fresh is not created. The second
            // count checks that the message names the key.
            EXPECT_EQ(log.count("refused"), 2u) << log.all();
            EXPECT_EQ(log.count("'meter'"), 1u) << log.all();
        }
    }
    // Closes the file before it is opened again, so the last check reads the value from disk.
    sqliteStore.reset();
    EXPECT_EQ(openQuietly(dir.path())->getFloat("meter"), 0.25f);
}

TEST(SqliteStoreTest, HandEditedRowsOfAnUnknownKindOrWrongTypeAreSkipped) {
    TempFolder dir;
    sql(dir / "prefs.sqlite",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);"
        "INSERT INTO prefs VALUES('stars', 'int', 5), ('speed', 'float', 2), ('name', 'string', "
        "'Pip'),"
        "('words', 'int', 'five'), ('colour', 'rgb', 'red'), ('huge', 'int', 1099511627776),"
        "('nothing', 'string', NULL);");
    LogCapture log;
    auto store = openPreferenceStore(dir.str());
    EXPECT_EQ(store->status(), Status::Saving) << store->statusText();
    // The four are words (text under int), colour (unknown kind), huge (2^40, too big for a 32-bit
    // int) and nothing (NULL). An integer under float is accepted, so speed loads as 2.0. Such
    // rows do not make the file count as damaged, hence the Saving status.
    EXPECT_EQ(log.count("skipped 4 rows"), 1u) << log.all();
    EXPECT_EQ(store->getInt("stars"), 5);
    EXPECT_EQ(store->getFloat("speed"), 2.0f);
    EXPECT_EQ(store->getString("name"), "Pip");
    for (const char* key : {"words", "colour", "huge", "nothing"}) EXPECT_FALSE(store->hasKey(key));
    // A skipped row still occupies its key in the file, so this write has to replace it rather
    // than fail on the primary key.
    store->setInt("words", 5);
    store.reset();
    EXPECT_EQ(openQuietly(dir.path())->getInt("words"), 5);
}

// Uses the same local time format as the names of files moved aside. The fields have a fixed width
// and run from year to second, so comparing the strings compares the times: "095959" sorts before
// "100000".
std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Database files moved aside next to prefs.sqlite (their -wal and -shm companions left out).
std::vector<fs::path> damagedFiles(const fs::path& folder) {
    static const std::regex asideName(R"(prefs\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (std::regex_match(entry.path().filename().string(), asideName))
            found.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the result the same from run to
    // run.
    std::sort(found.begin(), found.end());
    return found;
}

// A real store file with enough values to span many pages.
std::string storeFileBytes() {
    TempFolder source;
    {
        // The inner scope closes the store before the bytes are read; while it is open, recent
        // rows may still sit in the log beside the file. The values alone come to 200 * 300 =
        // 60,000 bytes, well past the 16,384 the damage test asks for.
        auto store = openQuietly(source.path());
        for (int i = 0; i < 200; ++i)
            store->setString("key" + std::to_string(i), std::string(300, 'v'));
    }
    return readFile(source / "prefs.sqlite");
}

std::string databaseWith(const std::string& schema) {
    TempFolder source;
    sql(source / "db", schema);
    return readFile(source / "db");
}

TEST(SqliteStoreTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string full = storeFileBytes();
    ASSERT_GT(full.size(), 16384u);
    const struct {
        const char* name;
        std::string bytes;
        std::string companionWal;
    } cases[] = {
        {"random bytes", noise, "left-over log"},
        {"text file", "these are not the preferences you are looking for\n", ""},
        {"truncated database", full.substr(0, full.size() / 2), ""},
        {"database with another table",
         databaseWith("CREATE TABLE scores(name TEXT, points INTEGER);"
                      "INSERT INTO scores VALUES('key0', 10);"),
         ""},
        {"prefs table of another shape",
         databaseWith("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('key0', 1);"),
         ""},
    };
    // No number is allowed after the time here: each case has a new folder and moves one file
    // aside, so nothing can clash. The group captures the time for the comparison below.
    const std::regex asideName(R"(prefs\.sqlite\.damaged-(\d{8}-\d{6}))");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path file = dir / "prefs.sqlite";
        writeFile(file, c.bytes);
        if (!c.companionWal.empty()) writeFile(dir / "prefs.sqlite-wal", c.companionWal);

        // Taken on both sides of the open, so the time in the name must lie between the two, ends
        // included. This holds even when the second changes during the open.
        const std::string before = timestampNow();
        LogCapture log;
        auto store = openPreferenceStore(dir.str());
        const std::string after = timestampNow();
        ASSERT_EQ(store->status(), Status::StartedFresh) << store->statusText();
        // Three of the cases contain a key0 in some form, so this shows that nothing is salvaged
        // from a damaged file.
        EXPECT_FALSE(store->hasKey("key0"));

        const std::vector<fs::path> aside = damagedFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        std::smatch match;
        const std::string name = aside[0].filename().string();
        ASSERT_TRUE(std::regex_match(name, match, asideName)) << name;
        EXPECT_LE(before, match[1].str());
        EXPECT_GE(after, match[1].str());
        EXPECT_EQ(readFile(aside[0]), c.bytes) << "moved, not changed";
        if (!c.companionWal.empty()) {
            // The left-over log has to move along with its database under the matching name.
            // SQLite pairs a log with a database by file name, so one left behind would sit next
            // to the new, unrelated file.
            EXPECT_EQ(readFile(aside[0].string() + "-wal"), c.companionWal);
        }
        EXPECT_NE(store->statusText().find(aside[0].string()), std::string::npos)
            << store->statusText();
        EXPECT_EQ(log.count("damaged"), 1u) << log.all();

        store->setInt("after", 1);
        store.reset();
        auto reopened = openQuietly(dir.path());
        // StartedFresh describes just the open that found the damage; the replacement is an
        // ordinary store the next time.
        EXPECT_EQ(reopened->status(), Status::Saving) << reopened->statusText();
        EXPECT_EQ(reopened->getInt("after"), 1);
    }
}

TEST(SqliteStoreTest, DamageTwiceInOneSecondKeepsBothDamagedFiles) {
    TempFolder dir;
    for (const char* text : {"first damage", "second damage"}) {
        writeFile(dir / "prefs.sqlite", text);
        // The temporary store is destroyed at the end of this statement, so the next round
        // overwrites a closed file. Names are exact to the second, so two rounds within one second
        // need the added number or the second file would replace the first.
        EXPECT_EQ(openQuietly(dir.path())->status(), Status::StartedFresh);
    }
    std::vector<std::string> contents;
    for (const fs::path& file : damagedFiles(dir.path())) contents.push_back(readFile(file));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST(SqliteStoreTest, AnEmptyFileIsANewStoreNotADamagedOne) {
    TempFolder dir;
    // SQLite treats a file of zero bytes as a new, empty database, so there is nothing here to
    // move aside.
    writeFile(dir / "prefs.sqlite", "");
    auto store = openQuietly(dir.path());
    EXPECT_EQ(store->status(), Status::Saving) << store->statusText();
    EXPECT_TRUE(damagedFiles(dir.path()).empty());
}

TEST(SqliteStoreTest, AFolderThatCannotBeWrittenGivesAStoreInMemory) {
    TempFolder dir;
    writeFile(dir / "plain-file", "not a folder");
    // Tests run as root, which ignores permission bits; a path through a file stops everyone.
    const struct {
        std::string folder;
        std::string said;
    } cases[] = {
        {(dir / "plain-file" / "game").string(), (dir / "plain-file" / "game").string()},
        {(dir / "plain-file").string(), (dir / "plain-file").string()},
        {"", "no data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        LogCapture log;
        auto store = openPreferenceStore(c.folder);
        // The status alone could come from a file store that failed, so the cast checks that the
        // fallback is a real MemoryStore.
        ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
        EXPECT_EQ(store->status(), Status::MemoryOnly);
        EXPECT_NE(store->statusText().find(c.said), std::string::npos) << store->statusText();
        EXPECT_NE(store->statusText().find("memory only"), std::string::npos)
            << store->statusText();
        EXPECT_EQ(log.count(c.said), 1u) << log.all();
        store->setInt("stars", 3);
        EXPECT_EQ(store->getInt("stars"), 3);
    }
    // The failed attempts must not have replaced or changed the file that stood in the way.
    EXPECT_EQ(readFile(dir / "plain-file"), "not a folder");
}

TEST(SqliteStoreTest, AFileRemovedWhileOpenIsMadeAgainWithEveryValue) {
    const struct {
        const char* name;
        void (*remove)(const fs::path& folder);
    } cases[] = {
        {"file and its log deleted",
         [](const fs::path& folder) {
             // fs::remove returns false for a missing file instead of throwing, so this works
             // whether or not the log files exist at that moment.
             for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
                 fs::remove(folder / f);
         }},
        {"file renamed away",
         [](const fs::path& folder) {
             fs::rename(folder / "prefs.sqlite", folder / "old.sqlite");
         }},
        {"whole folder deleted", [](const fs::path& folder) { fs::remove_all(folder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        // A folder below the temporary one, so that deleting the whole data folder leaves
        // TempFolder's own folder in place.
        const fs::path folder = dir / "data";
        {
            auto store = openQuietly(folder);
            store->setInt("stars", 3);
            store->setString("name", "Pip");
            // On POSIX systems an open file stays writable after it is deleted or renamed, so
            // later writes could succeed and still be lost. The store has to notice by looking at
            // the path, not by waiting for a write error.
            c.remove(folder);
            LogCapture log;
            store->setFloat("hunger", 0.5f);
            EXPECT_EQ(log.count("removed or renamed"), 1u) << log.all();
            EXPECT_EQ(log.count("goes to a new file"), 1u) << log.all();
            EXPECT_EQ(store->status(), Status::Saving) << store->statusText();
            store->setInt("stars", 4);
        }
        auto store = openQuietly(folder);
        EXPECT_EQ(store->getInt("stars"), 4);
        // The name was set before the removal and not since, so finding it shows that the new file
        // received the values in memory and not just the latest change.
        EXPECT_EQ(store->getString("name"), "Pip");
        EXPECT_EQ(store->getFloat("hunger"), 0.5f);
    }
}

#ifdef __linux__
TEST(SqliteStoreTest, FailedWritesKeepValuesInMemoryLogOnceAndAreSavedLater) {
    for (bool resumeWithAChange : {true, false}) {
        SCOPED_TRACE(resumeWithAChange ? "saved on the next change" : "saved on closing");
        TempFolder dir;
        LogCapture log;
        {
            auto store = openPreferenceStore(dir.str());
            store->setInt("stars", 1);
            store->setInt("spare", 1);
            {
                // Covers each way a change can be left pending: an overwrite, a new key, a change
                // of kind and a deletion. stars goes from 1 to 2 to "two", and the last of these
                // is what must be saved.
                FullDisk full;
                store->setInt("stars", 2);
                store->setFloat("hunger", 0.5f);
                store->setString("stars", "two");
                store->deleteKey("spare");
                // Ending the full disk writes nothing by itself, so the status still says
                // WriteFailing until a change or the closing of the store tries again.
                full.end();
                EXPECT_EQ(store->status(), Status::WriteFailing);
                EXPECT_NE(store->statusText().find("kept in memory"), std::string::npos);
                EXPECT_EQ(store->getString("stars"), "two");
                EXPECT_EQ(store->getFloat("hunger"), 0.5f);
                EXPECT_FALSE(store->hasKey("spare"));
            }
            // Four changes failed but the message appears once, so a long failure does not flood
            // the log.
            EXPECT_EQ(log.count("cannot save"), 1u) << log.all();
            EXPECT_EQ(log.count("values are on disk"), 0u) << log.all();
            if (resumeWithAChange) {
                store->setInt("bath", 1);
                EXPECT_EQ(store->status(), Status::Saving) << store->statusText();
            }
        }
        // Checked after the block, because without a further change it is the closing of the store
        // that saves the values. Either way the recovery is reported once.
        EXPECT_EQ(log.count("values are on disk"), 1u) << log.all();
        auto store = openQuietly(dir.path());
        EXPECT_EQ(store->getString("stars"), "two");
        EXPECT_EQ(store->getFloat("hunger"), 0.5f);
        EXPECT_FALSE(store->hasKey("spare"));
        EXPECT_EQ(store->hasKey("bath"), resumeWithAChange);
    }
}
#endif

}  // namespace
}  // namespace eng::test
