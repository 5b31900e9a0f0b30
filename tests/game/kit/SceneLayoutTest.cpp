// Every scene finds in its layout files every object, kind and value its builder asks for: a
// builder and its data cannot drift apart unnoticed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "game/GameScenes.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace {

class SceneLayoutTest : public eng::test::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes(engine->scenes());
    }
};

TEST_F(SceneLayoutTest, EveryBuilderFindsWhatItAsksForInItsLayout) {
    for (const std::string& scene : sceneNames()) {
        SCOPED_TRACE(scene);
        eng::test::LogCapture log;
        const int missesBefore = eng::Layout::missedLookups();
        openScene(scene);
        EXPECT_EQ(eng::Layout::missedLookups(), missesBefore) << log.all();
    }
}

}  // namespace
}  // namespace game::test
