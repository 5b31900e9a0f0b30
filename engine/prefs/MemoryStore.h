#pragma once
// Preferences kept in memory only: for tests, and for a game whose data folder cannot be written.
#include <map>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

class MemoryStore : public PreferenceStore {
  public:
    int getInt(const std::string& key, int defaultValue = 0) const override {
        return read<int>(key, defaultValue);
    }
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override {
        return read<float>(key, defaultValue);
    }
    std::string getString(const std::string& key,
                          const std::string& defaultValue = {}) const override {
        return read<std::string>(key, defaultValue);
    }
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    bool hasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }

  private:
    template <class T>
    T read(const std::string& key, const T& fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

}  // namespace eng
