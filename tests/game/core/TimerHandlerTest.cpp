// The day counter: moments on the local clock as milliseconds since the start of year 1, stored as
// decimal text, and whole days between a stored moment and now.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryStore.h"
#include "game/core/TimerHandler.h"
#include "support/LogCapture.h"
#include "support/ModulesFixture.h"

namespace game {
namespace {

constexpr std::int64_t kHour = 3'600'000;
// Taken from the class, while the cases below count in hours; they agree only as long as a day is
// 24 of them.
constexpr std::int64_t kDay = TimerHandler::kMilliSecondsPerDay;

// The count starts at zero, so the second day of year 1 is exactly one day. The first day of 1970
// is 719162 days later. The year 2000 divides by 400 and keeps its leap day; a rule that skipped
// every century year would come out one day short in March.
TEST(TimerHandlerCalendarTest, MomentsCountFromTheStartOfYearOne) {
    struct Case {
        int year;
        unsigned month, day;
        int hour, minute, second, milli;
        std::int64_t expected;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 0, 0, kDay},
        {1970, 1, 1, 0, 0, 0, 0, 62'135'596'800'000},
        {2000, 3, 1, 0, 0, 0, 0, 63'087'465'600'000},  // after a leap day of a century year
        {2024, 2, 29, 13, 45, 30, 250, 63'844'811'130'250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerHandler::milliSecondsSinceYearOne(c.year, c.month, c.day, c.hour, c.minute,
                                                         c.second, c.milli),
                  c.expected)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(TimerHandlerCalendarTest, TheDeviceClockReadsThePresentInLocalTime) {
    // Local time is universal time shifted by at most 14 hours.
    const std::int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    // The same offset as the 1970 row above moves the system clock's count to the start of year 1.
    const std::int64_t universal = 62'135'596'800'000 + unixMs;
    const std::int64_t local = TimerHandler::localClockMilliSeconds();
    // The difference may have either sign, depending on the time zone. The extra minute allows for
    // the time between the two clock readings.
    EXPECT_LE(std::abs(local - universal), 14 * kHour + 60'000);
}

// The whole text must be digits: a trailing letter, a leading space, a sign or an exponent spoils
// it. The last damaged text has twenty digits and does not fit in 64 bits.
TEST(TimerHandlerCalendarTest, OnlyTheDecimalTextOfAMomentIsOne) {
    EXPECT_EQ(TimerHandler::parseMilliSeconds("63844811130250"), 63'844'811'130'250);
    EXPECT_EQ(TimerHandler::parseMilliSeconds("0"), 0);
    for (const char* damaged :
         {"", "abc", "6384481113025x", " 63844811130250", "-5", "1e12", "99999999999999999999"})
        EXPECT_FALSE(TimerHandler::parseMilliSeconds(damaged)) << damaged;
}

class TimerHandlerTest : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        // The store is a member of this fixture while the current store is global, so TearDown has
        // to unset it before the member is destroyed.
        eng::PreferenceStore::setCurrent(&store);
        engine->scenes().registerScene("A", [](eng::Scene&) {
            eng::GameObject::create("Day Counter")->addComponent<TimerHandler>();
        });
        engine->scenes().registerScene("B", [](eng::Scene&) {});
        engine->scenes().loadScene("A");
        frames(1);
        // The lambda reads the fixture's field at each call, so a test moves time by assigning to
        // now. The frame before it gives the scene time to set instance.
        TimerHandler::instance->now = [this] { return now; };
    }
    void TearDown() override {
        // The engine goes down first, while there is still a store for anything that uses it on
        // the way out.
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }

    eng::MemoryStore store;
    std::int64_t now = 63'844'811'130'250;
};

TEST_F(TimerHandlerTest, WholeDaysSinceAStoredMomentRoundDown) {
    TimerHandler& timer = *TimerHandler::instance;
    const std::string start = std::to_string(now);
    struct Case {
        std::int64_t later;
        int day;
    };
    // The division rounds down and not towards zero: one millisecond before the start is day -1,
    // and 25 hours before it, about -1.04 days, is day -2.
    const Case cases[] = {
        {0, 0},          {23 * kHour, 0}, {24 * kHour, 1},   {47 * kHour, 1},
        {48 * kHour, 2}, {-1, -1},        {-25 * kHour, -2},
    };
    // The loop overwrites now, so each offset is added to this copy and not to the moment of the
    // case before.
    const std::int64_t startMs = now;
    for (const Case& c : cases) {
        now = startMs + c.later;
        EXPECT_EQ(timer.GetCurrentDay(start), c.day) << c.later / double(kHour) << " h";
    }
}

TEST_F(TimerHandlerTest, AnUnreadableMomentIsADayWithoutAnEggAndIsReported) {
    eng::test::LogCapture log;
    // A stored moment slightly ahead of the clock gives -1 as well; the log line is what tells the
    // two apart.
    EXPECT_EQ(TimerHandler::instance->GetCurrentDay("yesterday"), -1);
    EXPECT_EQ(log.count("'yesterday' is not a stored moment"), 1);
}

TEST_F(TimerHandlerTest, TheMomentIsStoredAndReadBackAsDecimalText) {
    TimerHandler& timer = *TimerHandler::instance;
    EXPECT_EQ(timer.getSavedMilliSeconds("start"), "") << "nothing stored yet";
    timer.saveCurrentMilliSeconds("start");
    EXPECT_EQ(store.getString("start"), "63844811130250");
    // The replaced clock stands still, so the second reading matches the stored text exactly.
    EXPECT_EQ(timer.getSavedMilliSeconds("start"), timer.getCurrentMiliSeconds());
}

TEST_F(TimerHandlerTest, OneCounterLivesAcrossSceneLoads) {
    TimerHandler* first = TimerHandler::instance.get();
    engine->scenes().loadScene("A");  // the scene makes a second counter, which goes away
    frames(2);
    int counters = 0;
    engine->forEachActiveObject(
        [&](eng::GameObject& o) { counters += o.getComponent<TimerHandler>() != nullptr; });
    EXPECT_EQ(counters, 1);
    EXPECT_EQ(TimerHandler::instance.get(), first);
    // Scene B creates nothing, so a counter found afterwards can only have been carried over.
    engine->scenes().loadScene("B");
    frames(2);
    ASSERT_TRUE(TimerHandler::instance);
    EXPECT_EQ(TimerHandler::instance.get(), first);
    // A counter with the device clock would be days past this stored moment, so day 0 shows that
    // the replaced clock survived too.
    EXPECT_EQ(TimerHandler::instance->GetCurrentDay(std::to_string(now)), 0) << "its clock too";
}

}  // namespace
}  // namespace game
