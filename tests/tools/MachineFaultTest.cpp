// The machine failing under the real game while a child plays: the disk fills, the data folder
// goes or turns read-only, the folder cannot be written, the art cache is damaged, there is no
// sound device, the window is closed as a room loads. The game says so, plays on, and loses nothing
// it stored.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/minigames/colouring/PictureGallery.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyFolder.h"
#include "tools/monkey/Monkey.h"

namespace machine_fault_test {
namespace {

namespace fs = std::filesystem;
namespace GC = game::GameConstants;
using eng::test::FullDisk;
using eng::test::LogCapture;
using eng::test::ReadOnlyFolder;
using eng::test::TempFolder;

// Each test runs the real application on a temporary data folder, lets a seeded monkey play it,
// and brings in a fault or a quit. The first table breaks things under a running game, the second
// before the game starts, and both look for a given message in the captured log. The last test
// quits in the middle of a room change. Where stored values matter, the store is opened again
// after the game object is gone, so the check sees the disk and not the game's memory.
constexpr int kEvents = 300;
// The tests write this key themselves, with 1 or 2 as its value, so either one differs from both
// failure results of storedMarker.
const std::string kMarker = "machine-fault-marker";

// One run of the game on a data folder, as a child who has played before, from the living room.
class Game {
  public:
    // The order matters: opening comes first because the scenes, the services' folder and the
    // preference store are all used through the opened application, and the lessons are marked
    // done before the first scene begins. If opening fails, the constructor returns with no monkey
    // made, so callers must check opened() before play(). After a successful open, opened_ takes
    // the result of begin().
    explicit Game(const fs::path& folder, bool headless = true) {
        eng::Platform::get().resetForTests();
        eng::LaunchOptions o;
        o.headless = headless;
        o.seed = 7;
        o.dataDir = folder.string();
        app_ = std::make_unique<eng::Application>(o);
        opened_ = app_->open("VelvetmaneTest");
        if (!opened_) return;
        game::registerScenes(app_->engine().scenes());
        game::openServices(app_->dataDir());
        monkey::markLessonsDone(eng::PreferenceStore::current());
        opened_ = app_->begin(std::string(GC::Living_Room_SN));
        monkey_ = std::make_unique<monkey::Monkey>(*app_, 7);
    }
    // This body runs before the members are destroyed, so the process-wide album, gallery and
    // platform state is cleared while the application still exists. Otherwise the next game in
    // this process would start with this one's folders.
    ~Game() {
        game::PhotoAlbum::get().setFolder({});
        game::PictureGallery::setFolder({});
        eng::Platform::get().resetForTests();
    }
    bool opened() const { return opened_; }
    eng::Application& app() { return *app_; }
    monkey::MonkeyReport play(int events) { return monkey_->run(uint64_t(events)); }

  private:
    // Declared before the monkey and so destroyed after it, because the monkey is built on this
    // application.
    std::unique_ptr<eng::Application> app_;
    std::unique_ptr<monkey::Monkey> monkey_;
    bool opened_ = false;
};

// Opens the store anew and returns -1 when it opens without the marker, or -2 when it does not
// open at all, so a failed check tells the two apart.
int storedMarker(const fs::path& folder) {
    auto store = eng::openPreferenceStore(folder.string());
    return store ? store->getInt(kMarker, -1) : -2;
}

TEST(MachineFaultTest, TheStoreFailingUnderPlayLosesNothingTheGameStored) {
    struct Case {
        const char* name;
        // Makes the machine fail under the game; what it returns mends it when let go.
        std::function<std::shared_ptr<void>(const fs::path& folder)> fail;
        const char* said;
        // Whether this machine can fail that way (by default it can).
        std::function<bool()> possible = {};
    };
    // A shared_ptr<void> still destroys the object it was made with, so one return type can hold
    // either a full disk or a read-only folder, and letting go of it ends the fault.
    const Case cases[] = {
        {"the disk fills", [](const fs::path&) { return std::make_shared<FullDisk>(); },
         "cannot save"},
        {"the data folder is deleted",
         [](const fs::path& folder) {
             // There is nothing to mend here: the null pointer makes the later reset do nothing,
             // and the game has to carry on without its old folder.
             fs::remove_all(folder);
             return std::shared_ptr<void>();
         },
         "goes to a new file"},
        {"the data folder turns read-only",
         [](const fs::path& folder) { return std::make_shared<ReadOnlyFolder>(folder); },
         "cannot cache a raster",
         [] { return ReadOnlyFolder::possibleIn(fs::temp_directory_path()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.possible && !c.possible()) {
            std::printf("skipped '%s': this file system cannot make a folder read-only\n", c.name);
            continue;
        }
        TempFolder dir;
        const fs::path folder = dir / "data";
        {
            Game game(folder);
            ASSERT_TRUE(game.opened());
            ASSERT_TRUE(game.play(kEvents).ok());
            // Capture starts after the healthy stretch of play, so a message logged before the
            // fault cannot satisfy the count below.
            LogCapture log;
            std::shared_ptr<void> failing = c.fail(folder);
            monkey::MonkeyReport report = game.play(kEvents);
            EXPECT_TRUE(report.ok()) << report.fault;
            // Written while the fault still holds. Reading it back at once shows that the running
            // game keeps serving the value, whether or not it has reached the disk.
            eng::PreferenceStore::current().setInt(kMarker, 1);
            EXPECT_EQ(eng::PreferenceStore::current().getInt(kMarker), 1);
            EXPECT_GE(log.count(c.said), 1) << log.all();
            // Ends the fault, then 100 more events and finish() give the game its chance to write
            // what it could not save before.
            failing.reset();
            report = game.play(kEvents / 3);
            EXPECT_TRUE(report.ok()) << report.fault;
            EXPECT_TRUE(game.app().finish()) << "what the game stored reaches the disk at last";
        }
        EXPECT_EQ(storedMarker(folder), 1);
    }
}

TEST(MachineFaultTest, TheGamePlaysOnAndSaysSoWhenItsMachineLetsItDown) {
    struct Case {
        const char* name;
        // Readies the folder the game gets; returns it.
        std::function<fs::path(const fs::path& dir)> ready;
        const char* said;
        bool headless;
    };
    const Case cases[] = {
        {"the data folder cannot be written",
         [](const fs::path& dir) {
             // Tests run as root, which ignores permission bits; a path through a file stops
             // everyone.
             eng::test::writeFile(dir / "plain-file", "not a folder");
             return dir / "plain-file" / "data";
         },
         "memory only", true},
        {"the art cache is damaged",
         [](const fs::path& dir) {
             const fs::path folder = dir / "data";
             {
                 // A first run fills the cache, and the inner scope closes that game before its
                 // files are overwritten. The checks are EXPECT because a fatal assertion cannot
                 // be used in a lambda that returns a value.
                 Game earlier(folder);
                 EXPECT_TRUE(earlier.opened() && earlier.play(kEvents / 3).ok());
                 earlier.app().finish();
             }
             std::error_code error;
             // Files keep their names and lose only their contents, so the next run finds entries
             // that it cannot read. If there is no cache folder, the error code leaves the loop
             // empty, and the case then fails for want of its message.
             for (const auto& entry : fs::recursive_directory_iterator(folder / "cache", error))
                 if (entry.is_regular_file())
                     std::ofstream(entry.path(), std::ios::trunc) << "not a picture any more";
             return folder;
         },
         "is damaged", true},
        {"the sound device does not open",
         [](const fs::path& dir) {
             SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
             return dir / "data";
         },
         "plays silently", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path folder = c.ready(dir.path());
        // Capture begins after the folder is ready, leaving out the earlier run's messages, but
        // before the game is built, since these faults can already show while it opens.
        LogCapture log;
        {
            Game game(folder, c.headless);
            ASSERT_TRUE(game.opened());
            // A window keeps time with the clock: a few events there are seconds of play.
            const int events = c.headless ? kEvents : 30;
            monkey::MonkeyReport report = game.play(events);
            EXPECT_TRUE(report.ok()) << report.fault;
            // The full number of events shows that the run was not cut short.
            EXPECT_EQ(report.events, uint64_t(events));
            game.app().finish();
        }
        EXPECT_GE(log.count(c.said), 1) << log.all();
        // The hint belongs to the whole process, so the driver name set by the sound case would
        // otherwise carry over to later games.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
}

TEST(MachineFaultTest, ClosingTheWindowAsARoomLoadsKeepsEveryStoredValue) {
    TempFolder dir;
    const fs::path folder = dir / "data";
    float tubMeter = -1.0f;
    {
        Game game(folder);
        ASSERT_TRUE(game.opened());
        // Played until the child is in a room (the menu and the splash have no HUD).
        game::UiManager* hud = nullptr;
        // At most 20 stretches of 50 events. The search follows each stretch, and no frame runs
        // between finding the HUD and clicking it, so the pointer still refers to a live object.
        for (int round = 0; round < 20 && !hud; ++round) {
            ASSERT_TRUE(game.play(kEvents / 6).ok());
            game.app().engine().forEachActiveObject([&](eng::GameObject& o) {
                if (auto* found = o.getComponent<game::UiManager>()) hud = found;
            });
        }
        eng::Scene* room = game.app().engine().scenes().activeScene();
        ASSERT_NE(hud, nullptr) << room->name() << " shows no HUD";
        // The target must differ from the current room to cause a real change: from the kitchen it
        // is the toilet, from anywhere else the kitchen.
        const std::string next = room->name() == std::string(GC::Kitchen_SN)
                                     ? std::string(GC::Toilet_SN)
                                     : std::string(GC::Kitchen_SN);
        hud->clickOnNextButton(next);
        // Confirms that the change has begun; one more frame runs and the marker is stored before
        // the quit is queued, so the value is new when the game closes.
        ASSERT_TRUE(hud->isSceneLoadingStart);
        ASSERT_TRUE(game.app().step());
        eng::PreferenceStore::current().setInt(kMarker, 2);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // The quit event is handled within a step, so up to five are allowed, and the loop ends
        // early once step() returns false.
        for (int frame = 0; frame < 5 && game.app().step(); ++frame) {
        }
        EXPECT_TRUE(eng::Platform::get().quitRequested());
        EXPECT_TRUE(game.app().finish());
        // Read after finish(), so it includes meters written back during closing, and before the
        // game object goes. The value is then compared with the one on disk.
        tubMeter = eng::PreferenceStore::current().getFloat(std::string(GC::tubValuePreference));
    }
    EXPECT_EQ(storedMarker(folder), 2);
    auto store = eng::openPreferenceStore(folder.string());
    EXPECT_FLOAT_EQ(store->getFloat(std::string(GC::tubValuePreference)), tubMeter)
        << "the meters written back as the game closed are on disk";
}

}  // namespace
}  // namespace machine_fault_test
