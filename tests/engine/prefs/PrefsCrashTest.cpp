// Kills a process that is writing preferences, at random moments, and checks that every write it
// had seen return is in the file afterwards.
#ifdef __linux__

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "support/ChildProcess.h"

namespace eng::test {
namespace {

constexpr const char* kWriter = VM_BINARY_DIR "/tests/prefs_writer";
constexpr int kDefaultRounds = 100;
constexpr int kRoundsPerFolder = 10;
// Output read before the kill: up to about a hundred writes.
constexpr int kMostBytesBeforeKill = 1500;
// Extra empty polls after that, so the kill lands anywhere inside the next write.
constexpr int kMostPollsBeforeKill = 3000;

// The writer program running as a child.
class Writer : public ChildProcess {
  public:
    Writer(const fs::path& folder, long firstCounter, const fs::path& errorLog)
        : ChildProcess({kWriter, folder.string(), std::to_string(firstCounter)}, errorLog) {}
};

struct Ack {
    std::string kind;
    long counter;
};

// The counter a stored value was made from, or -1 when the value is not one the writer makes.
long counterOf(const std::string& kind, const std::string& text) {
    if (kind == "int" || kind == "float") return std::atol(text.c_str());
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return -1;
    const long counter = std::atol(text.substr(0, colon).c_str());
    const std::string tail = text.substr(colon + 1);
    const bool padded = tail == std::string(static_cast<size_t>(counter % 9000), 'x');
    return padded ? counter : -1;
}

// Checks the file the way any reader would: sound, and holding each key's values as counters.
std::map<std::string, long> readFileDirectly(const fs::path& file) {
    std::map<std::string, long> counters;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Leave any log for the next writer to recover, as it would after a real crash.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::vector<std::string> integrity;
    auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA integrity_check", collect, &integrity, nullptr), SQLITE_OK);
    EXPECT_EQ(integrity, std::vector<std::string>{"ok"});
    // A kill while the file was being made can leave it without the table: nothing is lost then.
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, CAST(value AS TEXT) FROM prefs", -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        auto text = [&](int column) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)),
                               static_cast<size_t>(sqlite3_column_bytes(rows, column)));
        };
        counters[text(0)] = counterOf(text(1), text(2));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return counters;
}

std::map<std::string, long> readThroughStore(const fs::path& folder,
                                             const std::map<std::string, Ack>& acked) {
    LogCapture quiet;
    auto store = openPreferenceStore(folder.string());
    EXPECT_EQ(store->status(), PreferenceStore::Status::Saving) << store->statusText();
    std::map<std::string, long> counters;
    for (const auto& [key, ack] : acked) {
        if (!store->hasKey(key)) continue;
        if (ack.kind == "int") counters[key] = store->getInt(key, -1);
        if (ack.kind == "float") counters[key] = static_cast<long>(store->getFloat(key, -1.0f));
        if (ack.kind == "string") counters[key] = counterOf("string", store->getString(key));
    }
    return counters;
}

int killRounds() {
    const char* text = std::getenv("VM_KILL_ROUNDS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : kDefaultRounds;
}

TEST(PrefsCrashTest, EveryAcknowledgedWriteSurvivesSigkill) {
    ASSERT_TRUE(fs::exists(kWriter)) << kWriter << " is built with the tests";
    TempFolder dir;
    const fs::path errorLog = dir / "writer-stderr.txt";
    std::mt19937 random(20240917);
    std::uniform_int_distribution<int> bytesBeforeKill(0, kMostBytesBeforeKill);
    std::uniform_int_distribution<int> pollsBeforeKill(0, kMostPollsBeforeKill);
    const int rounds = killRounds();

    fs::path folder;
    std::map<std::string, Ack> acked;  // the last acknowledged counter of every key
    long nextCounter = 0;
    size_t totalWrites = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Now and then a new folder, with a kill soon after the file appears, while it is made.
        const bool freshFolder = round % kRoundsPerFolder == 0;
        if (freshFolder) {
            folder = dir / ("data-" + std::to_string(round / kRoundsPerFolder));
            acked.clear();
        }
        const fs::path file = folder / "prefs.sqlite";
        const size_t target = static_cast<size_t>(bytesBeforeKill(random));
        const int polls = pollsBeforeKill(random);

        Writer writer(folder, nextCounter, errorLog);
        ASSERT_TRUE(writer.started());
        if (freshFolder) {
            ASSERT_TRUE(writer.waitForFile(file)) << readFile(errorLog);
        } else {
            while (writer.output().size() < target)
                ASSERT_TRUE(writer.read(target - writer.output().size())) << readFile(errorLog);
        }
        writer.pause(polls);
        ASSERT_TRUE(writer.kill()) << "the writer ended on its own:\n" << readFile(errorLog);

        // Only whole lines count: a write is acknowledged once its line is out.
        std::istringstream lines(writer.output().substr(0, writer.output().rfind('\n') + 1));
        std::string kind, key;
        long counter = 0;
        long expected = nextCounter;
        while (lines >> kind >> key >> counter) {
            ASSERT_EQ(counter, expected) << "writes are acknowledged in order";
            acked[key] = {kind, counter};
            ++expected;
            ++totalWrites;
        }
        // The write after the last acknowledged one may or may not have landed.
        const long unacknowledged = expected;
        nextCounter = unacknowledged + 1;

        if (acked.empty() && !fs::exists(file)) continue;
        const std::map<std::string, long> stored =
            round % 2 ? readThroughStore(folder, acked) : readFileDirectly(file);
        for (const auto& [key, ack] : acked) {
            auto it = stored.find(key);
            ASSERT_NE(it, stored.end()) << key << " lost; it was acknowledged at " << ack.counter;
            EXPECT_GE(it->second, ack.counter) << key << " went back to an older value";
            EXPECT_LE(it->second, unacknowledged) << key << " holds a value never written";
        }
        if (HasFailure()) return;
    }
    RecordProperty("writes", static_cast<int>(totalWrites));
    EXPECT_GT(totalWrites, static_cast<size_t>(rounds)) << "kills should land among many writes";
}

}  // namespace
}  // namespace eng::test

#endif
