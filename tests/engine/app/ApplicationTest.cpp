// The application as the game binary runs it, headless: SDL events in, frames out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Text.h"
#include "game/GameScenes.h"
#include "support/LogCapture.h"
#include "support/Pointer.h"
#include "tools/sampler/EngineSampler.h"

namespace eng::test {

// Gives each test an empty data folder, named after the process so that test programs running side
// by side do not share one.
class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The platform object is shared by the whole process, so what an earlier test left in it
        // has to go.
        Platform::get().resetForTests();
        dir = std::filesystem::temp_directory_path() / ("vm-app-" + std::to_string(::getpid()));
        // A run that was cut short skips TearDown, and process ids come round again, so an old
        // folder may still be here.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The fixed seed makes runs repeatable, and the data folder keeps what they write inside the
    // temporary one.
    LaunchOptions headless(double seconds) {
        LaunchOptions o;
        o.headless = true;
        o.seconds = seconds;
        o.dataDir = dir.string();
        o.seed = 5;
        return o;
    }
    std::filesystem::path dir;
};

// Places a left button event in SDL's own queue, where the application's next step() finds it as
// it would a real click.
static void pushMouse(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(screen.x);
    // On a screen 720 high, a point 100 above the bottom is 620 below the top.
    e.button.y = Camera::main().screenHeight() - int(screen.y);  // SDL counts from the top
    SDL_PushEvent(&e);
}

TEST_F(ApplicationTest, MouseEventsFromSdlReachTheScene) {
    Application app(headless(1.0));
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    game::registerScenes(app.engine().scenes());
    ASSERT_TRUE(app.begin(sampler::kSceneName));
    app.step();
    GameObject* button = app.engine().scenes().activeScene()->find("Done Button");
    ASSERT_NE(button, nullptr);
    Vec2 at = screenPointOf(*button);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    // Press and release go in with a step between them, so they arrive in different frames.
    app.step();
    pushMouse(SDL_MOUSEBUTTONUP, at);
    app.step();
    app.step();
    bool counted = false;
    // The label is recognised by its text alone, and |= keeps a match found before other texts.
    for (Text* t : app.engine().scenes().activeScene()->root().getComponentsInChildren<Text>())
        counted |= t->text == "taps: 1";
    EXPECT_TRUE(counted);
}

TEST_F(ApplicationTest, RunsItsSecondsAndQuitsOnRequest) {
    {
        Application app(headless(0.5));
        ASSERT_TRUE(app.open("VelvetmaneTest"));
        game::registerScenes(app.engine().scenes());
        EXPECT_EQ(app.run(sampler::kSceneName), 0);
        EXPECT_NEAR(app.engine().time().unscaledTime(), 0.5, 1.0 / 60.0);
    }
    // The first application has been destroyed at the end of its block. This one has 100 seconds
    // to run, so only the quit event can stop it within two frames.
    Application second(headless(100.0));
    ASSERT_TRUE(second.open("VelvetmaneTest"));
    game::registerScenes(second.engine().scenes());
    ASSERT_TRUE(second.begin(sampler::kSceneName));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int frames = 0;
    while (second.step()) ++frames;
    EXPECT_LE(frames, 2);
    // An unknown scene has its own exit code, apart from 0 for a good run and 1 for a screenshot
    // that could not be saved.
    EXPECT_EQ(second.run("No Such Scene"), 2);
}

TEST_F(ApplicationTest, CachesLiveInTheDataFoldersCacheNotBesideTheProgress) {
    std::filesystem::create_directories(dir / "art-cache");  // where earlier builds kept them
    {
        // The block ends the application before the folder is looked at.
        Application app(headless(0.5));
        ASSERT_TRUE(app.open("VelvetmaneTest"));
        game::registerScenes(app.engine().scenes());
        EXPECT_EQ(app.run(sampler::kSceneName), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "art-cache"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cache" / "art"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cache" / "sounds"));
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // rfind from position 0 tests for a beginning, which also lets through the files SQLite
        // may keep beside its database, such as prefs.sqlite-wal.
        EXPECT_TRUE(name == "cache" || name == "prefs.lock" || name.rfind("prefs.sqlite", 0) == 0)
            << name;
    }
}

TEST_F(ApplicationTest, EveryCategorysWarningsReachTheLog) {
    Application app(headless(0.1));
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    // SDL's priorities grow with severity, so a threshold at or below WARN lets warnings through.
    for (int category = SDL_LOG_CATEGORY_APPLICATION; category < SDL_LOG_CATEGORY_CUSTOM;
         ++category)
        EXPECT_LE(SDL_LogGetPriority(category), SDL_LOG_PRIORITY_WARN) << "category " << category;
    EXPECT_LE(SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION), SDL_LOG_PRIORITY_INFO);
}

TEST_F(ApplicationTest, AScreenshotThatCannotBeSavedFailsTheRunAndSaysWhy) {
    LaunchOptions o = headless(0.1);
    // The folder is deliberately not created, so the frame has nowhere to go.
    o.screenshotPath = (dir / "no-such-folder" / "frame.png").string();
    Application app(o);
    ASSERT_TRUE(app.open("VelvetmaneTest"));
    game::registerScenes(app.engine().scenes());
    LogCapture log;
    EXPECT_EQ(app.run(sampler::kSceneName), 1);
    EXPECT_EQ(log.count("cannot save the screenshot"), 1) << log.all();
}

}  // namespace eng::test
