#pragma once
// Preferences in the SQLite file `prefs.sqlite` of the game's data folder, one table
// prefs(key TEXT PRIMARY KEY, kind TEXT, value) with kind "int", "float" or "string".
// Every set is its own committed transaction, synced to disk before it returns; reads come from a
// copy in memory loaded at open, so reading every frame costs a hash lookup. One thread (the
// game's) uses it.
#include <memory>
#include <string>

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
    /// cannot be used; `problem` then says why.
    static std::unique_ptr<SqliteStore> open(const std::string& dataDir, std::string& problem);
    /// Makes a last attempt to save values that earlier writes could not.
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

    Status status() const override { return status_; }
    std::string statusText() const override { return statusText_; }
    /// The database file, UTF-8.
    const std::string& path() const { return path_; }

    // The open file and its prepared statements.
    struct Connection;

  private:
    struct Change;
    SqliteStore(std::string path, std::unique_ptr<Connection> connection, MemoryStore values,
                Status status, std::string statusText);
    void apply(const Change& change);
    bool write(const Change& change, std::string& error);
    bool saveEverything();
    bool writeInOne(const std::vector<std::pair<const std::string*, Value>>& changes,
                    std::string& error);

    std::string path_;
    std::unique_ptr<Connection> connection_;
    MemoryStore values_;
    Status status_;
    std::string statusText_;
    // Set while the file lacks some change that the copy in memory has.
    bool unsaved_ = false;
};

}  // namespace eng
