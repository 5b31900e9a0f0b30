// Every scene finds in its layout files every object, kind and value its builder asks for: a
// builder and its data cannot drift apart unnoticed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/MemoryStore.h"
#include "game/GameScenes.h"
#include "support/LogCapture.h"
#include "support/ModulesFixture.h"

namespace game::test {
namespace {

class SceneLayoutTest : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        registerScenes(engine->scenes());
    }
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }
    eng::MemoryStore store;
};

TEST_F(SceneLayoutTest, EveryBuilderFindsWhatItAsksForInItsLayout) {
    for (const std::string& scene : sceneNames()) {
        SCOPED_TRACE(scene);
        eng::test::LogCapture log;
        const int missesBefore = eng::Layout::missedLookups();
        engine->scenes().loadScene(scene);
        engine->scenes().endOfFrame();
        frames(2);
        EXPECT_EQ(eng::Layout::missedLookups(), missesBefore) << log.all();
    }
}

}  // namespace
}  // namespace game::test
