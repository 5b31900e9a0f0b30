#pragma once
// The headless engine with every module, on a memory store the test fills first, with seeded
// randomness: what a test of a real scene starts from.
#include <string>

#include "engine/prefs/MemoryStore.h"
#include "support/ModulesFixture.h"

namespace eng::test {

class SceneFixture : public ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        PreferenceStore::setCurrent(&store);
        engine->random().seed(7);
    }
    void TearDown() override {
        ModulesFixture::TearDown();
        PreferenceStore::setCurrent(nullptr);
    }

    /// A fresh engine and an empty store, for the next case of a table.
    void restart() {
        TearDown();
        store = MemoryStore();
        SetUp();
    }

    /// Loads a registered scene and runs its first frames, so it has started.
    void openScene(const std::string& loadName, int startFrames = 2) {
        engine->scenes().loadScene(loadName);
        engine->scenes().endOfFrame();
        frames(startFrames);
    }

    MemoryStore store;
};

}  // namespace eng::test
