#pragma once
// Preferences in the SQLite file `prefs.sqlite` of the game's data folder, one table
// prefs(key TEXT PRIMARY KEY, kind TEXT, value) with kind "int", "float" or "string".
// Every set is its own committed transaction, synced to disk before it returns; reads come from a
// copy in memory loaded at open, so reading every frame costs a hash lookup. One thread (the
// game's) uses it.
// A write that fails (another program holds the file, the disk is full) leaves the change waiting
// in memory: status() says WriteFailing until every waiting change is on disk. Retries upsert the
// waiting values and delete only keys deleted through the store, so rows it never touched stay.
// While it lives the store holds `prefs.lock` in the folder, so one copy of the game plays there.
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace eng {

class SqliteStore : public PreferenceStore {
  public:
    using Value = MemoryStore::Value;
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens dataDir/prefs.sqlite, creating the folder and the file when missing. A damaged file
    /// (not a database, failing its integrity check, or holding other tables) is renamed to
    /// `prefs.sqlite.damaged-YYYYMMDD-HHMMSS` and a new one started. Null when the folder or file
    /// cannot be used; `problem` then says why, and heldElsewhere whether another copy of the
    /// game holds the folder.
    static std::unique_ptr<SqliteStore> open(const std::string& dataDir, std::string& problem,
                                             bool* heldElsewhere = nullptr);
    /// Waits up to 5 s for a passing lock to save the changes that earlier writes could not;
    /// logs what is lost if it cannot.
    ~SqliteStore() override;

    int getInt(const std::string& key, int defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string getString(const std::string& key,
                          const std::string& defaultValue = {}) const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    /// The changed values in one transaction, synced once; on disk when it returns.
    void setFloats(const std::vector<std::pair<std::string, float>>& values) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    /// Saves what waits, renames the file to `prefs.sqlite.reset-YYYYMMDD-HHMMSS` (as a damaged
    /// file is moved aside) and goes on in a new, empty file.
    bool startFresh() override;
    /// Tries the waiting changes again every 15th call (each frame calls it), without waiting for
    /// a lock.
    void savePending() override;
    bool saveBeforeQuit() override;

    Status status() const override { return status_; }
    std::string statusText() const override { return statusText_; }
    /// The database file, UTF-8.
    const std::string& path() const { return path_; }

    struct Durability {
        std::string journalMode;
        int synchronous = -1;  ///< 0 off, 1 normal, 2 full, 3 extra
    };
    /// What the open connection promises about power cuts, as SQLite reports it.
    Durability durability() const;

    // The open file and its prepared statements.
    struct Connection;
    // The lock on the data folder.
    struct FolderLock;

  private:
    struct Change;
    SqliteStore(std::string path, std::unique_ptr<Connection> connection, MemoryStore values,
                Status status, std::string statusText);
    void apply(const Change& change);
    bool write(const Change& change, std::string& error);
    bool savePendingNow(int waitMs);
    void noteFailure(const std::string& error);
    bool waiting() const { return clearWaits_ || !waitingKeys_.empty(); }
    size_t waitingCount() const;
    void waitAll();

    // First, so it is let go of last, once the file is closed.
    std::unique_ptr<FolderLock> lock_;
    std::string path_;
    std::unique_ptr<Connection> connection_;
    MemoryStore values_;
    Status status_;
    std::string statusText_;
    // The keys whose value in memory (or absence) the file still lacks, and whether a deleteAll
    // must reach it first.
    std::unordered_set<std::string> waitingKeys_;
    bool clearWaits_ = false;
    std::string lastError_;
    /// saveBeforeQuit failed and nothing has changed since.
    bool lostAtQuit_ = false;
    int callsSinceTry_ = 0, failedTries_ = 0;
};

}  // namespace eng
