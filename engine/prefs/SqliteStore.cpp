#include "engine/prefs/SqliteStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/platform/Platform.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

// A write-ahead log synced on every commit: a returned set survives the game being killed and a
// power cut, at one sync per write (about 0.2 ms on our machines). Syncing only at checkpoints is
// faster on average, but a power cut can take back the last writes and every thousandth write
// then flushes the whole log (about 10 ms); a rollback journal needs several syncs per write.
// Where the log cannot be used the journal stays a rollback one, slower but as safe.
constexpr const char* kSetup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// Another program writing the file at the same moment (the sqlite3 tool) may hold a frame this
// long before the write counts as failed and waits for a retry.
constexpr int kBusyTimeoutMs = 50;
// While writes fail, the values that wait are tried again every this many frames (a quarter of a
// second), without waiting for the lock, so the game keeps its frames; the grown-ups hear of it
// once that many tries in a row have failed (about two seconds).
constexpr int kRetryEveryCalls = 15;
constexpr int kReportAfterTries = 8;
// On closing, a passing lock is waited for this long before the waiting changes are given up.
constexpr int kLastWaitMs = 5000;
// Held by the copy of the game that plays on a data folder, for as long as it runs.
constexpr const char* kLockFileName = "prefs.lock";
constexpr const char* kKindNames[] = {"int", "float", "string"};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Paths travel as UTF-8 (SDL and SQLite both use it); the file system library wants its own type.
fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}
std::string toUtf8(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

bool sameValue(const MemoryStore::Value& a, const MemoryStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so that -0.0 replaces 0.0.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Runs one statement to the end, handing each row to `row`; returns the SQLite result code.
int query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        if (row) row(statement.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The timestamp of a moved-aside file, local time, so a player's folder sorts by date.
std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

struct SqliteStore::Connection {
    DbHandle db;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    std::string error() const { return sqlite3_errmsg(db.get()); }
    void waitForLocks(int ms) const { sqlite3_busy_timeout(db.get(), ms); }
    // A file deleted or renamed under an open connection still takes writes, into a file nobody
    // will open again; this asks whether the name still leads to it.
    bool fileMoved() const {
        int moved = 0;
        return sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) ==
                   SQLITE_OK &&
               moved;
    }
};

struct SqliteStore::Change {
    enum class What { Set, Delete, DeleteAll } what;
    const std::string* key = nullptr;
    const Value* value = nullptr;
};

// An exclusive transaction on an empty database beside the preferences, kept open while the
// store lives. SQLite locks files the same way on every platform, and the system lets go of the
// lock when the process ends, however it ends.
struct SqliteStore::FolderLock {
    DbHandle db;
};

namespace {

struct Opened {
    enum class Outcome { Ready, Damaged, Unusable } outcome = Outcome::Unusable;
    std::string why;
    std::unique_ptr<SqliteStore::Connection> connection;
    MemoryStore values;
    int skippedRows = 0;
};

Opened failed(int rc, std::string why) {
    Opened result;
    const int primary = rc & 0xff;
    result.outcome = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB
                         ? Opened::Outcome::Damaged
                         : Opened::Outcome::Unusable;
    result.why = std::move(why);
    return result;
}

Opened damaged(std::string why) {
    return failed(SQLITE_CORRUPT, std::move(why));
}

// Takes one row into the values, through the guards a set passes (a 32-bit int, a finite float);
// otherwise says what is wrong with it.
const char* loadRow(const std::string& key, const std::string& kind, sqlite3_stmt* s,
                    MemoryStore& values) {
    const int type = sqlite3_column_type(s, 2);
    if (kind == "int") {
        if (type != SQLITE_INTEGER) return "is not a whole number";
        const sqlite3_int64 integer = sqlite3_column_int64(s, 2);
        if (integer < INT_MIN || integer > INT_MAX) return "is beyond the int range";
        values.set(key, static_cast<int>(integer));
    } else if (kind == "float") {
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return "is not a number";
        const double real = sqlite3_column_double(s, 2);
        if (!(std::fabs(real) <= FLT_MAX)) return "is beyond the float range";
        values.set(key, static_cast<float>(real));
    } else if (kind == "string") {
        if (type != SQLITE_TEXT) return "is not text";
        values.set(key, columnText(s, 2));
    } else {
        return "has a kind this game does not know";
    }
    return nullptr;
}

// Checks that the file is a sound database holding our table (or nothing yet), then loads it.
Opened openFile(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return failed(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3* d = db.get();
    sqlite3_busy_timeout(d, kBusyTimeoutMs);
    // Closing would fold a log left beside the file into it; a damaged file must be moved aside
    // as it was found.
    sqlite3_db_config(d, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto error = [&](int code) { return failed(code, sqlite3_errmsg(d)); };

    std::vector<std::string> problems;
    rc = query(d, "PRAGMA integrity_check",
               [&](sqlite3_stmt* s) { problems.push_back(columnText(s, 0)); });
    if (rc != SQLITE_OK) return error(rc);
    if (problems != std::vector<std::string>{"ok"})
        return damaged("integrity check: " + (problems.empty() ? "no answer" : problems.front()));

    std::vector<std::string> tables;
    rc = query(d, "SELECT name FROM sqlite_schema WHERE type = 'table'",
               [&](sqlite3_stmt* s) { tables.push_back(columnText(s, 0)); });
    if (rc != SQLITE_OK) return error(rc);
    if (std::find(tables.begin(), tables.end(), "prefs") != tables.end()) {
        struct Column {
            std::string name, type;
            int primaryKey;
            bool operator==(const Column&) const = default;
        };
        std::vector<Column> columns;
        rc = query(d, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
            std::string type = columnText(s, 2);
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            columns.push_back({columnText(s, 1), type, sqlite3_column_int(s, 5)});
        });
        if (rc != SQLITE_OK) return error(rc);
        const std::vector<Column> expected = {{"key", "TEXT", 1}, {"kind", "TEXT", 0}};
        if (columns.size() != 3 || !std::equal(expected.begin(), expected.end(), columns.begin()) ||
            columns[2].name != "value" || columns[2].primaryKey != 0)
            return damaged("its prefs table has other columns");
    } else if (!tables.empty()) {
        return damaged("it holds other tables and no preferences");
    }

    sqlite3_db_config(d, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (sqlite3_db_readonly(d, "main") == 1)
        return failed(SQLITE_READONLY, "the file is read-only");
    rc = sqlite3_exec(d, kSetup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return error(rc);
    rc = sqlite3_exec(d, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return error(rc);

    Opened result;
    rc = query(d, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* s) {
        const std::string key = columnText(s, 0);
        const std::string kind = columnText(s, 1);
        const char* why = loadRow(key, kind, s, result.values);
        if (!why) return;
        // Left in the file as it is: it may be another version's, and is never deleted unasked.
        ++result.skippedRows;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Preferences: '%s' (%s) %s; it reads as missing",
                    key.c_str(), kind.c_str(), why);
    });
    if (rc != SQLITE_OK) return error(rc);

    auto connection = std::make_unique<SqliteStore::Connection>();
    for (auto [sql, target] :
         {std::pair{kUpsert, &connection->upsert}, std::pair{kDelete, &connection->remove},
          std::pair{kDeleteAll, &connection->removeAll}}) {
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v3(d, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        target->reset(statement);
        if (rc != SQLITE_OK) return error(rc);
    }
    connection->db = std::move(db);
    result.outcome = Opened::Outcome::Ready;
    result.connection = std::move(connection);
    return result;
}

// Renames the file and its companions to one free time-stamped name; the companions must follow,
// because a log left behind would be replayed into the new file.
std::optional<std::string> moveAside(const std::string& path, std::string& problem,
                                     const char* why = "damaged") {
    const std::string base = path + "." + why + "-" + timestampNow();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(toPath(aside), ec) || fs::exists(toPath(aside + "-wal"), ec); ++n)
        aside = base + "-" + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path from = toPath(path + suffix);
        if (*suffix && !fs::exists(from, ec)) continue;
        fs::rename(from, toPath(aside + suffix), ec);
        if (ec) {
            problem = "cannot move '" + path + suffix + "' aside: " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

enum class LockOutcome { Held, HeldElsewhere, Failed };

LockOutcome lockFolder(const fs::path& folder, std::unique_ptr<SqliteStore::FolderLock>& lock,
                       std::string& problem) {
    const std::string path = toUtf8(folder / kLockFileName);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) {
        problem = "cannot open the lock file '" + path + "'";
        return LockOutcome::Failed;
    }
    const int begun = sqlite3_exec(db.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if ((begun & 0xff) == SQLITE_BUSY || (begun & 0xff) == SQLITE_LOCKED) {
        problem = "another copy of the game is playing on '" + toUtf8(folder) + "'";
        return LockOutcome::HeldElsewhere;
    }
    if (begun != SQLITE_OK) {
        problem = "cannot lock '" + path + "' (" + sqlite3_errmsg(db.get()) + ")";
        return LockOutcome::Failed;
    }
    lock = std::make_unique<SqliteStore::FolderLock>();
    lock->db = std::move(db);
    return LockOutcome::Held;
}

// A new folder, or a new file in one, is only sure to be there after a power cut once the folder
// that lists it is synced. Platforms without directory syncs make entries durable on their own.
void syncFolder(const fs::path& folder) {
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(toUtf8(folder).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Preferences: cannot sync the folder '%s'",
                    toUtf8(folder).c_str());
    if (fd >= 0) ::close(fd);
#else
    (void)folder;
#endif
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& dataDir, std::string& problem,
                                               bool* heldElsewhere) {
    if (heldElsewhere) *heldElsewhere = false;
    if (dataDir.empty()) {
        problem = "no data folder was given";
        return nullptr;
    }
    std::error_code ec;
    const fs::path folder = toPath(dataDir);
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        problem = "cannot create the data folder '" + dataDir + "'" +
                  (ec ? " (" + ec.message() + ")" : std::string(" (it is a file)"));
        return nullptr;
    }
    std::unique_ptr<FolderLock> lock;
    const LockOutcome locked = lockFolder(folder, lock, problem);
    if (locked != LockOutcome::Held) {
        if (heldElsewhere) *heldElsewhere = locked == LockOutcome::HeldElsewhere;
        return nullptr;
    }
    const std::string path = toUtf8(folder / kFileName);
    const bool existed = fs::exists(toPath(path), ec);

    Opened opened = openFile(path);
    Status status = Status::Saving;
    std::string text;
    if (opened.outcome == Opened::Outcome::Damaged) {
        const std::optional<std::string> aside = moveAside(path, problem);
        if (!aside) {
            problem = "'" + path + "' is damaged (" + opened.why + ") and " + problem;
            return nullptr;
        }
        status = Status::StartedFresh;
        text = "'" + path + "' was damaged (" + opened.why + "); moved it aside to '" + *aside +
               "' and started with no saved values";
        opened = openFile(path);
    } else if (opened.outcome == Opened::Outcome::Ready) {
        text = existed ? std::to_string(opened.values.values().size()) + " values loaded from '" +
                             path + "'"
                       : "created '" + path + "'";
        if (opened.skippedRows > 0)
            text += "; skipped " + std::to_string(opened.skippedRows) +
                    " rows the game cannot use; they stay in the file";
    }
    if (opened.outcome != Opened::Outcome::Ready) {
        problem = "cannot use '" + path + "' (" + opened.why + ")";
        return nullptr;
    }
    if (!existed) {
        // The first run: the folder (made here or by SDL) and its new file must outlast a cut.
        const fs::path whole = fs::canonical(folder, ec);
        syncFolder(whole.parent_path());
        syncFolder(whole);
    }
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(
        path, std::move(opened.connection), std::move(opened.values), status, text));
    store->lock_ = std::move(lock);
    return store;
}

SqliteStore::SqliteStore(std::string path, std::unique_ptr<Connection> connection,
                         MemoryStore values, Status status, std::string statusText)
    : path_(std::move(path)),
      connection_(std::move(connection)),
      values_(std::move(values)),
      status_(status),
      statusText_(std::move(statusText)) {}

SqliteStore::~SqliteStore() {
    if (!lostAtQuit_) saveBeforeQuit();  // said once is enough, unless something changed since
}

bool SqliteStore::saveBeforeQuit() {
    if (connection_ && connection_->fileMoved()) waitAll();
    lostAtQuit_ = false;
    if (!waiting() || savePendingNow(kLastWaitMs)) return true;
    lostAtQuit_ = true;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                 "Preferences: %zu changes never reached '%s' and are lost (%s)", waitingCount(),
                 path_.c_str(), lastError_.c_str());
    return false;
}

SqliteStore::Durability SqliteStore::durability() const {
    Durability d;
    if (!connection_) return d;
    query(connection_->db.get(), "PRAGMA journal_mode",
          [&](sqlite3_stmt* s) { d.journalMode = columnText(s, 0); });
    query(connection_->db.get(), "PRAGMA synchronous",
          [&](sqlite3_stmt* s) { d.synchronous = sqlite3_column_int(s, 0); });
    return d;
}

int SqliteStore::getInt(const std::string& key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}
float SqliteStore::getFloat(const std::string& key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}
std::string SqliteStore::getString(const std::string& key, const std::string& defaultValue) const {
    return values_.getString(key, defaultValue);
}
bool SqliteStore::hasKey(const std::string& key) const {
    return values_.hasKey(key);
}

void SqliteStore::setInt(const std::string& key, int value) {
    const Value v = value;
    apply({Change::What::Set, &key, &v});
}
void SqliteStore::setFloat(const std::string& key, float value) {
    if (!acceptsFloat(key, value)) return;
    const Value v = value;
    apply({Change::What::Set, &key, &v});
}
void SqliteStore::setString(const std::string& key, const std::string& value) {
    const Value v = value;
    apply({Change::What::Set, &key, &v});
}
void SqliteStore::deleteKey(const std::string& key) {
    apply({Change::What::Delete, &key});
}
void SqliteStore::deleteAll() {
    apply({Change::What::DeleteAll});
}

bool SqliteStore::startFresh() {
    savePendingNow(kBusyTimeoutMs);
    connection_.reset();  // closed before its file is renamed
    std::string problem;
    const std::optional<std::string> aside = moveAside(path_, problem, "reset");
    Opened opened = openFile(path_);
    if (opened.outcome != Opened::Outcome::Ready) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Preferences: cannot start afresh in '%s' (%s)",
                     path_.c_str(), opened.why.c_str());
        return false;
    }
    connection_ = std::move(opened.connection);
    values_ = std::move(opened.values);
    if (!aside) {
        // The old file still holds every value; go on with it rather than lose them unasked.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Preferences: %s", problem.c_str());
        return false;
    }
    waitingKeys_.clear();
    clearWaits_ = false;
    lostAtQuit_ = false;
    status_ = Status::Saving;
    statusText_ = "started afresh in '" + path_ + "'; the old values are in '" + *aside + "'";
    SDL_Log("Preferences: started afresh; the old values are kept in '%s'", aside->c_str());
    return true;
}

void SqliteStore::apply(const Change& change) {
    lostAtQuit_ = false;
    const bool wasSaved = !waiting();
    if (wasSaved && change.what == Change::What::Set) {
        // Games set the same value again and again (every frame, at times); the file has it.
        const Value* old = values_.find(*change.key);
        if (old && sameValue(*old, *change.value)) return;
    }
    switch (change.what) {
        case Change::What::Set:
            values_.set(*change.key, *change.value);
            break;
        case Change::What::Delete:
            values_.deleteKey(*change.key);
            break;
        case Change::What::DeleteAll:
            values_.deleteAll();
            waitingKeys_.clear();
            clearWaits_ = true;
            break;
    }
    if (change.key) waitingKeys_.insert(*change.key);
    std::string error;
    if (wasSaved && write(change, error)) {
        clearWaits_ = false;
        waitingKeys_.clear();
        return;
    }
    if (wasSaved) noteFailure(error);
    // Right away, without waiting for a lock (a frame may set values again and again): a removed
    // file is made again at once, and a failure that has passed lets every waiting change out.
    savePendingNow(0);
}

void SqliteStore::savePending() {
    if (!waiting() || ++callsSinceTry_ < kRetryEveryCalls) return;
    savePendingNow(0);
}

size_t SqliteStore::waitingCount() const {
    return waitingKeys_.size() + (clearWaits_ ? 1 : 0);
}

void SqliteStore::waitAll() {
    for (const auto& [key, value] : values_.values()) waitingKeys_.insert(key);
}

void SqliteStore::noteFailure(const std::string& error) {
    lastError_ = error;
    ++failedTries_;
    if (status_ != Status::WriteFailing) {
        status_ = Status::WriteFailing;
        failedTries_ = 1;
        statusText_ = "cannot save to '" + path_ + "' (" + error +
                      "); values are kept in memory and written as soon as the file takes them";
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Preferences: %s", statusText_.c_str());
        return;
    }
    if (failedTries_ != kReportAfterTries) return;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                 "Preferences: still cannot save to '%s' (%s); %zu changes wait in memory",
                 path_.c_str(), error.c_str(), waitingCount());
    Platform::get().showToast("Progress cannot be saved right now: " + error,
                              Platform::ToastLength::Long);
}

// Upserts the values that wait and deletes the keys deleted since, in one transaction; rows the
// store never touched (another program's, or rows skipped at loading) stay as they are.
bool SqliteStore::savePendingNow(int waitMs) {
    callsSinceTry_ = 0;
    if (!connection_ || connection_->fileMoved()) {
        const bool moved = connection_ != nullptr;  // else an earlier reopening failed
        connection_.reset();
        std::error_code ec;
        fs::create_directories(toPath(path_).parent_path(), ec);
        Opened reopened = openFile(path_);
        if (reopened.outcome != Opened::Outcome::Ready) {
            noteFailure(reopened.why);
            return false;
        }
        if (moved) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Preferences: '%s' was deleted or moved while open; every value goes "
                        "to a new file",
                        path_.c_str());
        }
        connection_ = std::move(reopened.connection);
        waitAll();  // a new file holds none of them
    }
    connection_->waitForLocks(waitMs);
    sqlite3* db = connection_->db.get();
    std::string error;
    bool saved = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) error = connection_->error();
    saved = saved && (!clearWaits_ || write({Change::What::DeleteAll}, error));
    for (const std::string& key : waitingKeys_) {
        if (!saved) break;
        const Value* value = values_.find(key);
        saved = write({value ? Change::What::Set : Change::What::Delete, &key, value}, error);
    }
    if (saved && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = connection_->error();
        saved = false;
    }
    connection_->waitForLocks(kBusyTimeoutMs);
    if (!saved) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        noteFailure(error);
        return false;
    }
    const size_t written = waitingCount();
    waitingKeys_.clear();
    clearWaits_ = false;
    // A batch written at once is no recovery: only a store that was failing says it saves again.
    if (status_ != Status::WriteFailing) return true;
    status_ = Status::Saving;
    statusText_ = "saving to '" + path_ + "' again after a failed write";
    SDL_Log("Preferences: %s; all values are on disk (%zu changes had waited)", statusText_.c_str(),
            written);
    return true;
}

bool SqliteStore::write(const Change& change, std::string& error) {
    if (connection_->fileMoved()) {
        error = "the file was removed or renamed";
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    switch (change.what) {
        case Change::What::Set: {
            statement = connection_->upsert.get();
            const Value& value = *change.value;
            sqlite3_bind_text(statement, 2, kKindNames[value.index()], -1, SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
            if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
            if (const std::string* s = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement, 3, s->data(), static_cast<int>(s->size()),
                                  SQLITE_STATIC);
            break;
        }
        case Change::What::Delete:
            statement = connection_->remove.get();
            break;
        case Change::What::DeleteAll:
            statement = connection_->removeAll.get();
            break;
    }
    if (change.key)
        sqlite3_bind_text(statement, 1, change.key->data(), static_cast<int>(change.key->size()),
                          SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = connection_->error();
    sqlite3_reset(statement);
    // The bound text belongs to the caller; leave nothing that points at it.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SqliteStore::setFloats(const std::vector<std::pair<std::string, float>>& values) {
    // They wait together and go to the file together, in one transaction.
    lostAtQuit_ = false;
    const bool wasSaved = !waiting();
    bool changed = false;
    for (const auto& [key, value] : values) {
        if (!acceptsFloat(key, value)) continue;
        const Value v = value;
        const Value* old = values_.find(key);
        if (old && sameValue(*old, v)) continue;  // on disk, or waiting to be
        values_.set(key, v);
        waitingKeys_.insert(key);
        changed = true;
    }
    if (changed) savePendingNow(wasSaved ? kBusyTimeoutMs : 0);
}

}  // namespace eng
