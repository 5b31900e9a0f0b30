#pragma once
// Lasting values under literal keys: ints, floats and strings. Every set is written at once.
// A missing key (or one stored with another kind) reads as the caller's default.
#include <memory>
#include <string>

namespace eng {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key,
                                  const std::string& defaultValue = {}) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    /// The store of the running game.
    static PreferenceStore& current();
    static void setCurrent(PreferenceStore* store);
};

}  // namespace eng
