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
#include "game/rooms/photoshoot/PhotoAlbum.h"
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

TEST_F(MonkeyTest, ItPlaysTheAlphabetGamePausesItAndLeavesIt) {
    // The game is reached from the living room; starting in it spends the soak on it.
    const std::string alphabet(game::GameConstants::Alphabet_MG_SN);
    eng::Application app(options("alphabet"));
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    game::registerScenes(app.engine().scenes());
    ASSERT_TRUE(app.begin(alphabet));
    Monkey monkey(app, 5);
    bool paused = false, left = false;
    for (int event = 0; event < 4000 && !(paused && left); ++event) {
        MonkeyReport report = monkey.run(1);
        ASSERT_TRUE(report.ok()) << report.fault;
        eng::Scene* scene = app.engine().scenes().activeScene();
        if (scene->name() == alphabet) {
            eng::GameObject* dialog = scene->find("Pause Dialog");
            paused = paused || (dialog && dialog->activeInHierarchy());
        } else if (paused) {
            left = true;
            EXPECT_EQ(app.engine().time().timeScale(), 1.0f) << "it left " << alphabet << " frozen";
        } else {
            app.engine().scenes().loadScene(alphabet);  // it wandered off before pausing: again
        }
    }
    EXPECT_TRUE(paused) << "the monkey never paused the alphabet game";
    EXPECT_TRUE(left) << "the monkey never left the alphabet game after pausing it";
}

TEST_F(MonkeyTest, AChildBackInThePlayroomBreaksNothingThere) {
    // The first play's lessons keep the playroom shut for long, so the soak starts in it, with
    // every lesson done: the doors open and the shelf toys move.
    eng::Application app(options("playroom"));
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    game::registerScenes(app.engine().scenes());
    eng::PreferenceStore::current().setInt(std::string(game::GameConstants::isAllTutorialRun), 1);
    ASSERT_TRUE(app.begin(std::string(game::GameConstants::PlayArea_SN)));
    Monkey monkey(app, 11);
    MonkeyReport report = monkey.run(1500);
    EXPECT_TRUE(report.ok()) << report.fault;
    EXPECT_TRUE(report.scenesVisited.count(std::string(game::GameConstants::PlayArea_SN)));
}

TEST_F(MonkeyTest, AChildWhoHasPlayedBeforeReachesTheRoomsTheFirstLessonsLock) {
    // Past the first play's lessons every room button of the HUD answers: by play alone the
    // child gets into each room, and nothing breaks on the way.
    namespace GC = game::GameConstants;
    eng::Application app(options("returning"));
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    markLessonsDone(eng::PreferenceStore::current());
    game::registerScenes(app.engine().scenes());
    ASSERT_TRUE(app.begin(std::string(GC::Living_Room_SN)));
    const std::vector<std::string> rooms = {
        std::string(GC::Kitchen_SN), std::string(GC::Sleeping_SN), std::string(GC::Toilet_SN),
        std::string(GC::PlayArea_SN), std::string(GC::Medical_SN), std::string(GC::Dressup_SN),
        std::string(GC::Photoshoot_SN)};
    Monkey monkey(app, 11);
    MonkeyReport report;
    auto reachedAll = [&] {
        for (const std::string& room : rooms)
            if (!report.scenesVisited.count(room)) return false;
        return true;
    };
    for (int round = 0; round < 80 && report.ok() && !reachedAll(); ++round)
        report = monkey.run(250);
    EXPECT_TRUE(report.ok()) << report.fault;
    std::string seen;
    for (const std::string& name : report.scenesVisited) seen += name + "; ";
    for (const std::string& room : rooms)
        EXPECT_TRUE(report.scenesVisited.count(room)) << room << " never reached; seen: " << seen;
}

// A child past the first play: from the living room it finds the wardrobe through the HUD; in the
// photo shoot it changes backdrops, takes photos and leafs through the album, which stays whole.
TEST_F(MonkeyTest, AReturningChildPlaysInTheWardrobeAndThePhotoShoot) {
    namespace GC = game::GameConstants;
    struct Session {
        game::Literal from, reaches;
    };
    for (Session s : {Session{GC::Living_Room_SN, GC::Dressup_SN},
                      Session{GC::Photoshoot_SN, GC::Photoshoot_SN}}) {
        SCOPED_TRACE(s.from.c_str());
        eng::Application app(options(std::string("returning-") + s.from.c_str()));
        ASSERT_TRUE(app.open("VelvetmaneTest"));
        game::registerScenes(app.engine().scenes());
        game::openServices(app.dataDir());
        eng::PreferenceStore& store = eng::PreferenceStore::current();
        for (game::Literal key :
             {GC::privacyPolicy, GC::isAllTutorialRun, GC::isFirstTimeDressupTutorialRun,
              GC::isFirstTimeLivingRoomTutorialRun})
            store.setInt(std::string(key), 1);
        ASSERT_TRUE(app.begin(std::string(s.from)));
        Monkey monkey(app, 23);
        MonkeyReport report = monkey.run(2000);
        EXPECT_TRUE(report.ok()) << report.fault;
        EXPECT_TRUE(report.scenesVisited.count(std::string(s.reaches)));
        for (const std::string& photo : game::PhotoAlbum::get().photos()) {
            SDL_Surface* whole = game::PhotoAlbum::read(photo, 64, 64);
            EXPECT_NE(whole, nullptr) << photo;
            SDL_FreeSurface(whole);
        }
        game::PhotoAlbum::get().setFolder({});
    }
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
