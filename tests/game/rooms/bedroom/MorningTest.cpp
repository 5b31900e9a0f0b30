// The clock's tap: the moon sets, the sun rises, the night fades into day and the room pays its
// stars once, on a memory store and on the real one a restart reads back.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqliteStore.h"
#include "game/rooms/bedroom/Radio.h"
#include "tests/game/rooms/bedroom/BedroomFixture.h"

namespace game::test {
namespace bedroom_morning_test {

// Plays the end of the night: it sleeps until the clock has landed, taps it, and checks the change
// to day, the single payment and what is stored. A tap on the clock counts only after the night is
// over, so all but the early-tap test sleep first. The last test swaps the fixture's memory store
// for one on disk and must put the memory store back before the disk one is destroyed.
class MorningTest : public BedroomFixture {
  protected:
    // World positions let the moon, the sun and the clock be compared with their marker objects
    // whatever their parents are.
    eng::Vec3 at(const char* name) { return object(name).transform().position(); }
    void tapClock() { tap("Clock Face"); }
};

TEST_F(MorningTest, TheClockTurnsNightIntoDayAndWakesTheUnicornHappy) {
    openBedroom();
    tap("Radio");
    EXPECT_TRUE(object("Radio").getComponent<Radio>()->isOn);
    sleepTillTheClock();
    tapClock();
    EXPECT_TRUE(morning().isOn);
    EXPECT_FALSE(object("Radio").getComponent<Radio>()->isOn) << "the alarm hushes the radio";
    EXPECT_TRUE(morning().clockAudio->isPlaying());
    EXPECT_TRUE(morning().clockAnimation->isPlaying());
    // The night picture gives up touches as soon as the morning starts, while it is still fading,
    // so it cannot swallow taps meant for the day room.
    EXPECT_FALSE(object("Night Room").getComponent<eng::Image>()->raycastTarget);

    seconds(TurnNightToDay::kDaySeconds + 0.1f);
    for (const char* day : {"Day Room", "Day Sky"}) EXPECT_NEAR(alphaOf(day), 1.0f, 1e-4f) << day;
    for (const char* night : {"Night Room", "Night Sky", "Dream Sky", "Dream Frame"})
        EXPECT_NEAR(alphaOf(night), 0.0f, 1e-4f) << night;
    EXPECT_NEAR(at("Moon").x, at("Moon Out").x, 1e-3f);
    EXPECT_NEAR(at("Sun").y, at("Sun In").y, 1e-3f);
    EXPECT_FALSE(morning().isOn);
    EXPECT_FALSE(morning().clockAudio->isPlaying());
    EXPECT_TRUE(unicorn().hasCharacterSlept);
    EXPECT_FALSE(unicorn().ps->isEmitting());

    seconds(SetBlanketOnCharacter::kSlideSeconds + 0.5f);
    EXPECT_NEAR(blanket().transform().localPosition().y, blanket().downY, 0.5f);
    EXPECT_NEAR(at("Clock").y, at("Clock Away").y, 1e-3f) << "the clock has gone";
}

TEST_F(MorningTest, TheRoomPaysItsStarsOnceHoweverTheClockIsTapped) {
    store.setInt(std::string(GC::starsValuePreference), 3);
    openBedroom();
    sleepTillTheClock();
    tapClock();
    tapClock();  // ringing already: nothing
    seconds(TurnNightToDay::kDaySeconds + 0.2f);
    // The reward is read from the handler, so the test holds for whatever amount is set. From 3
    // stars one payment gives 3 + paid, and a second would give 3 + 2 * paid.
    const int paid = EconomyHandler::instance->numberOfStarsToAdded;
    EXPECT_EQ(stars(), 3 + paid);
    tapClock();  // on its way out
    seconds(4.0f);
    tapClock();
    seconds(4.0f);
    EXPECT_EQ(stars(), 3 + paid);
    EXPECT_EQ(hud().activityPayments, 1);
}

TEST_F(MorningTest, TheClockCannotBeTappedBeforeTheNightIsOver) {
    openBedroom();
    switchLamp();
    seconds(5.0f);
    tapClock();
    EXPECT_FALSE(morning().isOn);
    // Waiting out the rest of the night shows that sleeping alone pays nothing; the stars need the
    // clock's tap.
    seconds(kNightSeconds);
    EXPECT_EQ(stars(), 0);
}

TEST_F(MorningTest, AWholeNightIsKeptByTheRealStore) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on side by side out of each other's folder, and the
    // removal below clears anything left under the same name.
    const fs::path dir =
        fs::temp_directory_path() / ("velvetmane_bedroom_morning_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        // The inner scope destroys the first store before the second opens, so the checks below
        // read what reached the disk.
        std::string problem;
        std::unique_ptr<eng::SqliteStore> disk = eng::SqliteStore::open(dir.string(), problem);
        ASSERT_TRUE(disk) << problem;
        eng::PreferenceStore::setCurrent(disk.get());
        // Starting at 0.3 makes the later reading of at least 0.99 proof that the night's gain was
        // written.
        disk->setFloat(std::string(GC::sleepingValuePreference), 0.3f);
        openBedroom();
        sleepTillTheClock();
        tapClock();
        seconds(TurnNightToDay::kDaySeconds + 1.0f);
        engine->scenes().loadScene(std::string(GC::Sleeping_SN));  // leaving writes the meters
        engine->scenes().endOfFrame();
        frames(2);
        eng::PreferenceStore::setCurrent(&store);
    }
    std::string problem;
    std::unique_ptr<eng::SqliteStore> reopened = eng::SqliteStore::open(dir.string(), problem);
    ASSERT_TRUE(reopened) << problem;
    EXPECT_EQ(reopened->getInt(std::string(GC::starsValuePreference)),
              EconomyHandler::instance->numberOfStarsToAdded);
    EXPECT_GE(reopened->getFloat(std::string(GC::sleepingValuePreference)), 0.99f);
    EXPECT_EQ(reopened->getInt(std::string(GC::isCharacSleepTutorialRun)), 1);
    EXPECT_EQ(reopened->getInt(std::string(GC::isFirstTimeSleepTutorialRun)), 1);
    EXPECT_EQ(reopened->getInt(std::string(GC::isSheepClickTutorialRun)), 1);
    // The store is closed before its folder is deleted under it.
    reopened.reset();
    fs::remove_all(dir);
}

}  // namespace bedroom_morning_test
}  // namespace game::test
