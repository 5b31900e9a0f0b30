#pragma once
// A store that reports every change on standard output around the real store's write: a line
// "begin KIND KEY VALUE" before it and "end" once it has returned and is on disk ("waiting"
// instead when the write failed and the change waits in memory for a retry). A crash
// test that kills the game can then tell which values must have survived and which one may have
// been in flight. Reads go straight to the real store.
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

class EchoingStore : public PreferenceStore {
  public:
    explicit EchoingStore(std::unique_ptr<PreferenceStore> inner) : inner_(std::move(inner)) {}

    int getInt(const std::string& key, int defaultValue = 0) const override {
        return inner_->getInt(key, defaultValue);
    }
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override {
        return inner_->getFloat(key, defaultValue);
    }
    std::string getString(const std::string& key,
                          const std::string& defaultValue = {}) const override {
        return inner_->getString(key, defaultValue);
    }
    bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }
    Status status() const override { return inner_->status(); }
    std::string statusText() const override { return inner_->statusText(); }

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    void savePending() override { inner_->savePending(); }
    bool saveBeforeQuit() override { return inner_->saveBeforeQuit(); }

  private:
    template <class Write>
    void echoed(const std::string& begin, Write write);
    std::unique_ptr<PreferenceStore> inner_;
};

}  // namespace eng
