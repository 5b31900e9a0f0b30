// A short soak of child-like play over the real game, and the replay that reproduces it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Text.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "tools/monkey/Monkey.h"
#include "tools/sampler/EngineSampler.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

class MonkeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Platform::get().resetForTests();
        dir = fs::temp_directory_path() / ("vm-monkey-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        eng::Platform::get().resetForTests();
    }
    eng::LaunchOptions options(const std::string& sub) {
        eng::LaunchOptions o;
        o.headless = true;
        o.seed = 11;
        o.dataDir = (dir / sub).string();
        return o;
    }
    // Every text on screen, in draw order: a fingerprint of what the child sees.
    static std::string textsOf(eng::Application& app) {
        std::string all;
        app.engine().forEachActiveObject([&](eng::GameObject& o) {
            if (auto* t = o.getComponent<eng::Text>()) all += t->text + "|";
        });
        return all;
    }
    fs::path dir;
};

TEST_F(MonkeyTest, ThousandsOfChildLikeEventsBreakNothing) {
    eng::Application app(options("soak"));
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    game::registerScenes(app.engine().scenes());
    ASSERT_TRUE(app.begin(game::firstSceneName()));
    Monkey monkey(app, 11);
    MonkeyReport report = monkey.run(3000);
    EXPECT_TRUE(report.ok()) << report.fault;
    EXPECT_EQ(report.events, 3000u);
    EXPECT_FALSE(report.scenesVisited.empty());
}

TEST_F(MonkeyTest, ChildrenPastTheFirstPlayGoFromTheWashroomIntoItsRooms) {
    namespace GC = game::GameConstants;
    // Several children, each on its own folder, since one may wander off by the HUD at once.
    std::set<std::string> visited;
    for (uint64_t seed = 11; seed < 15; ++seed) {
        eng::Application app(options("returning" + std::to_string(seed)));
        ASSERT_TRUE(app.open("VelvetmaneTest"));
        // Every lesson done, so every room button takes the child somewhere.
        eng::PreferenceStore& prefs = eng::PreferenceStore::current();
        prefs.setInt(std::string(GC::privacyPolicy), 1);
        prefs.setInt(std::string(GC::isAllTutorialRun), 1);
        for (auto flag : {GC::isFirstTimeLivingRoomTutorialRun, GC::isFirstTimeBathTutorialRun,
                          GC::isFirstTimeKitchenTutorialRun, GC::isFirstTimeSleepTutorialRun,
                          GC::isFirstTimeToiletTutorialRun, GC::isFirstTimeHandWashTutorialRun,
                          GC::isFirstTimePlayAreaTutorialRun, GC::isFirstTimeMedicalTutorialRun})
            prefs.setInt(std::string(flag), 1);
        game::registerScenes(app.engine().scenes());
        ASSERT_TRUE(app.begin(std::string(GC::Washroom_SN)));
        Monkey monkey(app, seed);
        MonkeyReport report = monkey.run(2000);
        EXPECT_TRUE(report.ok()) << "seed " << seed << ": " << report.fault;
        visited.insert(report.scenesVisited.begin(), report.scenesVisited.end());
    }
    std::string all;
    for (const std::string& scene : visited) all += scene + "; ";
    for (game::Literal room : {GC::HandWash_SN, GC::Bath_SN})
        EXPECT_TRUE(visited.count(std::string(room))) << room.c_str() << " not in " << all;
}

TEST_F(MonkeyTest, ItsScriptReplaysTheSameSession) {
    // The sampler counts the taps that land in a text, so the two sessions can be compared.
    std::string played, replayed;
    fs::create_directories(dir);
    std::string scriptPath = (dir / "session.replay").string();
    {
        eng::Application app(options("first"));
        ASSERT_TRUE(app.open("VelvetmaneTest"));
        game::registerScenes(app.engine().scenes());
        ASSERT_TRUE(app.begin(sampler::kSceneName));
        Monkey monkey(app, 11);
        ASSERT_TRUE(monkey.run(300).ok());
        played = textsOf(app);
        ASSERT_TRUE(monkey.script().save(scriptPath));
    }
    eng::LaunchOptions o = options("second");
    o.replayPath = scriptPath;
    eng::Application app(o);
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    game::registerScenes(app.engine().scenes());
    ASSERT_TRUE(app.begin(sampler::kSceneName));
    while (app.step()) {
    }
    replayed = textsOf(app);
    EXPECT_EQ(played, replayed);
    EXPECT_NE(played.find("taps: "), std::string::npos);
}

}  // namespace
}  // namespace monkey
