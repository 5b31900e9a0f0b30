// Saved progress read from a real file passes the guards a write passes: a damaged or edited
// value is read as the sound one with one log line, and the game's checks hold when played on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "game/core/EconomyHandler.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using eng::test::LogCapture;
using eng::test::TempFolder;

// One saved row as it lies in the file, with the value the game must read from it and the number
// of log lines that may name its key.
struct LoadedRow {
    const char* name;
    const char* key;
    const char* kind;
    // Placed in the SQL as it stands, so its own quotes decide the type: 0.5 is stored as a
    // number, 'NaN' as text.
    const char* sqlValue;
    float (*read)(EconomyHandler&);
    float expected;
    int logLines;
};

// These readers turn counts into float as well, so one function type serves meters and counts
// alike.
float tub(EconomyHandler& e) {
    return e.GET_SET_TUB_VALUE();
}
float soap(EconomyHandler& e) {
    return float(e.GET_SET_SOAP_1_VALUE());
}
float stars(EconomyHandler& e) {
    return float(e.GET_SET_STARS_VALUE());
}

// The two large balances end differently. 2147483600 still fits an int and is lowered to
// kMostCount, while 4294967296 does not fit and reads as 0. Its low 32 bits are all zero, so
// merely cutting it short would give 0 too; the expected log line tells the two apart.
const LoadedRow kRows[] = {
    {"a real beyond the float range", "tubValuePreference", "float", "1e300", tub, 0.0f, 1},
    {"a negative real beyond it", "tubValuePreference", "float", "-1e39", tub, 0.0f, 1},
    {"NaN written as text", "tubValuePreference", "float", "'NaN'", tub, 0.0f, 1},
    {"a sound meter", "tubValuePreference", "float", "0.5", tub, 0.5f, 0},
    {"a negative count", "SoapOnePreference", "int", "-4", soap, 0.0f, 1},
    {"a balance near the int range", "starsValuePreference", "int", "2147483600", stars,
     float(EconomyHandler::kMostCount), 1},
    {"a balance past the int range", "starsValuePreference", "int", "4294967296", stars, 0.0f, 1},
    {"a sound balance", "starsValuePreference", "int", "120", stars, 120.0f, 0},
};

// The value column is declared without a type, so SQLite keeps each value in the type it was
// written in. The connection is closed before the game opens the same file.
void writeRow(const fs::path& folder, const LoadedRow& row) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.sqlite").c_str(), &db);
    const std::string sql =
        std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);") +
        "INSERT INTO prefs VALUES('" + row.key + "', '" + row.kind + "', " + row.sqlValue + ");";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class EconomyLoadTest : public eng::test::EngineFixture {};

TEST_F(EconomyLoadTest, DamagedSavedValuesReadAsSoundOnesWithOneLineEach) {
    for (const LoadedRow& row : kRows) {
        SCOPED_TRACE(row.name);
        TempFolder dir;
        writeRow(dir.path(), row);
        // Opened before the store, so a line logged while the file is being loaded is counted too.
        LogCapture log;
        auto store = eng::openPreferenceStore(dir.str());
        eng::PreferenceStore::setCurrent(store.get());
        // Drops the engine of SetUp or of the previous row, so that no earlier handler is still
        // the instance.
        engine.reset();  // a fresh game for each file
        engine = std::make_unique<eng::Engine>();
        openEmptyScene();
        eng::GameObject::create("Economy")->addComponent<EconomyHandler>();
        EconomyHandler& economy = *EconomyHandler::instance;
        EXPECT_EQ(row.read(economy), row.expected);
        // Reading twice shows that the value is stable and, with the count below, that the
        // complaint is not repeated on every read.
        EXPECT_EQ(row.read(economy), row.expected) << "and again, without a second line";
        EXPECT_EQ(log.count(std::string("'") + row.key + "'"), row.logLines) << log.all();
        // The engine goes while its store is still alive; the store itself is freed at the end of
        // this pass through the loop.
        engine.reset();
        eng::PreferenceStore::setCurrent(nullptr);
    }
}

#ifdef __linux__
// Runs the real program on a file holding several damaged values at once, since a value that reads
// well alone may still upset the game in play.
TEST(EconomyLoadMonkeyTest, TheGamesChecksHoldWhenPlayedOnDamagedProgress) {
    TempFolder dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);"
                 "INSERT INTO prefs VALUES('tubValuePreference', 'float', 1e300),"
                 "('toiletValuePreference', 'float', 'NaN'), ('SoapOnePreference', 'int', -4),"
                 "('starsValuePreference', 'int', 2147483600), ('PrivacyPolicy', 'int', 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The fixed seed repeats the same 300 events on each run. Error output is thrown away, so the
    // report holds standard output only.
    const std::string cmd = std::string(VM_BINARY_DIR
                                        "/velvetmane-monkey --seed 4 --events 300 "
                                        "--data-dir ") +
                            dir.str() + " 2>/dev/null";
    FILE* out = popen(cmd.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string report;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, out)) report += buffer;
    // Reading to the end first lets the program finish; pclose then gives its exit status.
    EXPECT_EQ(pclose(out), 0) << report;
    // An exit status of 0 is not enough, as a run that ended early could also return it.
    EXPECT_NE(report.find("every check held"), std::string::npos) << report;
}
#endif

}  // namespace
}  // namespace game
