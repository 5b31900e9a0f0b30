// The recorded session of a child playing the whole doctor's chain, replayed in the real program
// on a real store: it must end with the chain done and its stars paid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameScenes.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"

namespace game::test {
namespace doctor_replay_test {

namespace fs = std::filesystem;

TEST(DoctorReplayTest, TheRecordedChainEndsWithTheStarsPaid) {
    eng::Platform::get().resetForTests();
    const fs::path dir = fs::temp_directory_path() / ("vm-doctor-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    eng::LaunchOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = dir.string();
    options.replayPath =
        (fs::path(VM_SOURCE_DIR) / "tests/game/rooms/doctor/doctor_chain.replay").string();
    {
        eng::Application app(options);
        ASSERT_TRUE(app.open("VelvetmaneDoctorReplay"));
        registerScenes(app.engine().scenes());
        ASSERT_TRUE(app.begin(std::string(GameConstants::Medical_SN)));
        while (app.step()) {
        }
        eng::PreferenceStore& store = eng::PreferenceStore::current();
        EXPECT_EQ(store.getInt(std::string(GameConstants::isFirstTimeMedicalTutorialRun), 0), 1);
        ASSERT_TRUE(EconomyHandler::instance);
        EXPECT_EQ(EconomyHandler::instance->GET_SET_STARS_VALUE(),
                  EconomyHandler::instance->numberOfStarsToAdded);
    }
    fs::remove_all(dir);
    eng::Platform::get().resetForTests();
}

}  // namespace doctor_replay_test
}  // namespace game::test
