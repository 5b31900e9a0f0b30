#pragma once
// Lasting values under literal keys: ints, floats and strings. Every set is written at once.
// A missing key (or one stored with another kind) reads as the caller's default.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class PreferenceStore {
  public:
    /// How the store keeps values, for the game's log and for tests.
    enum class Status {
        Saving,        ///< every set is on disk when it returns
        StartedFresh,  ///< the file was damaged: it was moved aside and a new one saves every set
        MemoryOnly,    ///< the data folder cannot be written: values last until the game quits
        WriteFailing,  ///< a write failed: the changes wait in memory and are retried until saved
    };

    virtual ~PreferenceStore() = default;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key,
                                  const std::string& defaultValue = {}) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    /// A NaN or infinite value is refused with a log line and the key keeps its old value.
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    /// Sets several floats at once: a store that writes to disk makes them one durable write
    /// (one transaction, one sync) rather than one each. NaN or infinite values are refused as
    /// by setFloat; the others still land.
    virtual void setFloats(const std::vector<std::pair<std::string, float>>& values);
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    /// Forgets every value for a new start; a store on disk keeps its old file aside. False,
    /// logged, when the old values could not be kept aside (nothing is forgotten then).
    virtual bool startFresh() {
        deleteAll();
        return true;
    }
    /// Tries again to write changes that an earlier write could not; the application calls it
    /// every frame. Cheap when nothing waits.
    virtual void savePending() {}
    /// Writes every change still waiting, waiting a while for a lock (the game is quitting);
    /// false, logged, when some never reached the disk.
    virtual bool saveBeforeQuit() { return true; }

    /// Whether values reach the disk; a store that does not say keeps them in memory only.
    virtual Status status() const { return Status::MemoryOnly; }
    /// One line for the log: where values are kept and what went wrong, if anything.
    virtual std::string statusText() const { return "values are kept in memory only"; }

    /// The store of the running game.
    static PreferenceStore& current();
    static void setCurrent(PreferenceStore* store);

  protected:
    /// False, with a log line, for a value that must not be stored (NaN or infinite).
    static bool acceptsFloat(const std::string& key, float value);
};

/// Opens the game's store in dataDir (typically SDL_GetPrefPath's folder), creating the folder
/// and the file `prefs.sqlite` when missing. A damaged file is moved aside and the store starts
/// empty; a folder that cannot be written gives a store in memory. Logs one line saying which.
/// Null when another copy of the game is playing on the folder: two copies would undo each
/// other's progress.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& dataDir);

}  // namespace eng
