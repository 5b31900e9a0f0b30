#pragma once
// Preferences kept in memory only: for tests, and for a game whose data folder cannot be written.
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

class MemoryStore : public PreferenceStore {
  public:
    using Value = std::variant<int, float, std::string>;

    /// `reason` is the status line: why values are not on disk.
    explicit MemoryStore(std::string reason = "values are kept in memory only")
        : reason_(std::move(reason)) {}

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
    void setFloat(const std::string& key, float value) override {
        if (acceptsFloat(key, value)) values_[key] = value;
    }
    void setString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    bool hasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }

    Status status() const override { return Status::MemoryOnly; }
    std::string statusText() const override { return reason_; }

    /// The stored value of a key, or null when there is none.
    const Value* find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    /// Stores a value of any kind as it is (no checks).
    void set(const std::string& key, Value value) { values_[key] = std::move(value); }
    /// Every key with its value, in no particular order.
    const std::unordered_map<std::string, Value>& values() const { return values_; }

  private:
    template <class T>
    T read(const std::string& key, const T& fallback) const {
        const Value* v = find(key);
        const T* typed = v ? std::get_if<T>(v) : nullptr;
        return typed ? *typed : fallback;
    }
    std::unordered_map<std::string, Value> values_;
    std::string reason_;
};

}  // namespace eng
