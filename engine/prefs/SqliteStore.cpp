#include "engine/prefs/SqliteStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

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
// long before the write counts as failed and is retried on the next change.
constexpr int kBusyTimeoutMs = 50;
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
        const int type = sqlite3_column_type(s, 2);
        const sqlite3_int64 integer = sqlite3_column_int64(s, 2);
        if (kind == "int" && type == SQLITE_INTEGER && integer >= INT_MIN && integer <= INT_MAX)
            result.values.set(key, static_cast<int>(integer));
        else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
            result.values.set(key, static_cast<float>(sqlite3_column_double(s, 2)));
        else if (kind == "string" && type == SQLITE_TEXT)
            result.values.set(key, columnText(s, 2));
        else
            ++result.skippedRows;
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
std::optional<std::string> moveAside(const std::string& path, std::string& problem) {
    const std::string base = path + ".damaged-" + timestampNow();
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

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& dataDir, std::string& problem) {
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
                    " rows with an unknown kind or a value of the wrong type";
    }
    if (opened.outcome != Opened::Outcome::Ready) {
        problem = "cannot use '" + path + "' (" + opened.why + ")";
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(opened.connection),
                                                        std::move(opened.values), status, text));
}

SqliteStore::SqliteStore(std::string path, std::unique_ptr<Connection> connection,
                         MemoryStore values, Status status, std::string statusText)
    : path_(std::move(path)),
      connection_(std::move(connection)),
      values_(std::move(values)),
      status_(status),
      statusText_(std::move(statusText)) {}

SqliteStore::~SqliteStore() {
    if (unsaved_ || (connection_ && connection_->fileMoved())) saveEverything();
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

void SqliteStore::apply(const Change& change) {
    if (!unsaved_ && change.what == Change::What::Set) {
        // Games set the same value again and again (every frame, at times); the file has it.
        const Value* old = values_.find(*change.key);
        if (old && sameValue(*old, *change.value)) return;
    }
    std::string error;
    const bool written = !unsaved_ && write(change, error);
    switch (change.what) {
        case Change::What::Set:
            values_.set(*change.key, *change.value);
            break;
        case Change::What::Delete:
            values_.deleteKey(*change.key);
            break;
        case Change::What::DeleteAll:
            values_.deleteAll();
            break;
    }
    if (written) return;
    if (!unsaved_) {
        unsaved_ = true;
        status_ = Status::WriteFailing;
        statusText_ = "cannot save to '" + path_ + "' (" + error +
                      "); values are kept in memory and saved again on the next change";
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Preferences: %s", statusText_.c_str());
    }
    // Right away: a removed file is made again at once, and a short-lived failure passes.
    saveEverything();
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
    std::vector<std::pair<const std::string*, Value>> changes;
    for (const auto& [key, value] : values) {
        if (!acceptsFloat(key, value)) continue;
        const Value v = value;
        const Value* old = values_.find(key);
        if (!unsaved_ && old && sameValue(*old, v)) continue;  // the file has it
        changes.emplace_back(&key, v);
    }
    std::string error;
    if (changes.empty()) return;
    if (!unsaved_ && writeInOne(changes, error)) {
        for (const auto& [key, value] : changes) values_.set(*key, value);
        return;
    }
    // The transaction did not land: each value goes the way a single set goes, failures and all.
    for (const auto& [key, value] : changes) apply({Change::What::Set, key, &value});
}

bool SqliteStore::writeInOne(const std::vector<std::pair<const std::string*, Value>>& changes,
                             std::string& error) {
    if (connection_->fileMoved()) {
        error = "the file was removed or renamed";
        return false;
    }
    sqlite3* db = connection_->db.get();
    bool saved = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) error = connection_->error();
    for (const auto& [key, value] : changes) {
        if (!saved) break;
        saved = write({Change::What::Set, key, &value}, error);
    }
    if (saved && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = connection_->error();
        saved = false;
    }
    if (!saved && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return saved;
}

bool SqliteStore::saveEverything() {
    if (!connection_ || connection_->fileMoved()) {
        connection_.reset();
        std::error_code ec;
        fs::create_directories(toPath(path_).parent_path(), ec);
        Opened reopened = openFile(path_);
        if (reopened.outcome != Opened::Outcome::Ready) return false;
        connection_ = std::move(reopened.connection);
    }
    sqlite3* db = connection_->db.get();
    bool saved = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::string error;
    saved = saved && write({Change::What::DeleteAll}, error);
    for (const auto& [key, value] : values_.values()) {
        if (!saved) break;
        saved = write({Change::What::Set, &key, &value}, error);
    }
    saved = saved && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    unsaved_ = false;
    status_ = Status::Saving;
    statusText_ = "saving to '" + path_ + "' again after a failed write";
    SDL_Log("Preferences: %s; all %zu values are on disk", statusText_.c_str(),
            values_.values().size());
    return true;
}

}  // namespace eng
