// Which day it is and whether it has an egg: the first look fixes day 0 once the tutorials are
// over, days are whole 24-hour periods, seven days have eggs, and a clock moved back has none.
#include "support/LogCapture.h"
#include "tests/game/frontend/daily/DailyRewardFixture.h"

namespace game {
namespace {

using DailyRewardDaysTest = DailyRewardFixture;

// SetUp() has already marked the tutorials as done, so the flag goes back to 0 before the room
// opens and looks for a reward.
TEST_F(DailyRewardDaysTest, NothingHappensBeforeEveryTutorialHasRun) {
    store.setInt(std::string(C::isAllTutorialRun), 0);
    visit();
    EXPECT_FALSE(iconShown());
    // hasKey() tells a key that was never written from one that holds 0.
    EXPECT_FALSE(store.hasKey(std::string(C::dailyRewardFirstDaySave)));
    EXPECT_FALSE(store.hasKey(std::string(C::dailyRewardSAveMilliSecondPref)))
        << "day 0 must not start during the first play";

    store.setInt(std::string(C::isAllTutorialRun), 1);
    // Thirty hours is more than one day. Had day 0 begun at the first visit, the stored start
    // would be kStart and this would already be day 1. The start must instead equal the moved
    // clock.
    hoursLater(30);
    visit();
    EXPECT_TRUE(iconShown());
    EXPECT_EQ(store.getString(std::string(C::dailyRewardSAveMilliSecondPref)), std::to_string(now))
        << "day 0 starts at the first look after the tutorials";
}

TEST_F(DailyRewardDaysTest, TheFirstLookStoresTheStartAndLaterLooksKeepIt) {
    visit();
    EXPECT_EQ(store.getInt(std::string(C::dailyRewardFirstDaySave)), 1);
    EXPECT_EQ(store.getString(std::string(C::dailyRewardSAveMilliSecondPref)),
              std::to_string(kStart));
    EXPECT_EQ(daily->currentDay, 0);
    EXPECT_TRUE(iconShown());

    // Five hours on is still day 0. The expected text is kStart and not now, so a look that
    // rewrote the start would fail here.
    hoursLater(5);
    visit();
    EXPECT_EQ(store.getString(std::string(C::dailyRewardSAveMilliSecondPref)),
              std::to_string(kStart));
}

TEST_F(DailyRewardDaysTest, TheDayAndItsEggByHoursSinceTheStart) {
    struct Case {
        double hours;
        int day;
        bool icon;
    };
    // Day 0's egg was played to the end at the start.
    const Case cases[] = {{23, 0, false}, {47, 1, true}, {48, 2, true}};
    for (const Case& c : cases) {
        // Each case begins from an empty store, or the start and claimed flags of the case before
        // would carry over. deleteAll() also wipes the tutorial flags, and without them the visit
        // would offer no egg.
        store.deleteAll();
        allTutorialsDone();
        now = kStart;
        visit();
        playToday();
        ASSERT_EQ(stars(), daily->numberOfStarsToAdd[0]);
        // Playing the day runs engine frames but leaves now alone, so the look comes exactly
        // c.hours after the stored start. Whole periods count: 47 h is one day and 23 h over, so
        // day 1, while 48 h is day 2.
        hoursLater(c.hours);
        visit();
        EXPECT_EQ(daily->currentDay, c.day) << c.hours << " h";
        EXPECT_EQ(iconShown(), c.icon) << c.hours << " h";
    }
}

TEST_F(DailyRewardDaysTest, SevenDaysHaveEggsAndLaterDaysNone) {
    visit();
    EXPECT_EQ(daily->eggs.size(), 7u);
    for (int day : {6, 7, 40}) {
        // The clock is set from kStart each time, so the jumps do not add up. Day 6 is the seventh
        // and last egg.
        now = kStart + day * 24 * kHour;
        visit();
        EXPECT_EQ(iconShown(), day < 7) << "day " << day;
        // Days 7 and 40 have no icon to tap, so the dialog is asked for directly. It must stay
        // shut and leave no flag for that day.
        daily->openDailyRewardDailogue();
        EXPECT_EQ(daily->dailyReward->activeInHierarchy(), day < 7) << "day " << day;
        EXPECT_EQ(store.hasKey(C::dailyKey(C::dailyRewardDaySave, day)), day < 7);
    }
}

TEST_F(DailyRewardDaysTest, AClockMovedBackBeforeTheStartIsADayWithoutAnEgg) {
    visit();
    // Two hours before the start is the telling case: in C++ integer division, -2 h / 24 h gives
    // 0, which would pass for day 0. The day has to come out below zero.
    now = kStart - 2 * kHour;
    visit();
    EXPECT_LT(daily->currentDay, 0);
    EXPECT_FALSE(iconShown());
    daily->openDailyRewardDailogue();
    daily->clickOnEgg();
    daily->claimReward();
    EXPECT_FALSE(daily->dailyReward->activeInHierarchy());
    // A negative day number would put a minus sign into its key. Every stored key is searched, so
    // a preference with a hyphen in its name would fail here too.
    for (auto& [key, value] : store.values())
        EXPECT_EQ(key.find('-'), std::string::npos) << "no flag of a day before day 0: " << key;
    EXPECT_EQ(store.getString(std::string(C::dailyRewardSAveMilliSecondPref)),
              std::to_string(kStart))
        << "the start stays, so moving the clock back gains nothing";

    now = kStart + kHour;
    visit();
    EXPECT_TRUE(iconShown()) << "once the clock is right again, today's egg is still there";
}

TEST_F(DailyRewardDaysTest, AnUnreadableStartCountsFromTodayWithoutPayingADayTwice) {
    visit();
    playToday();
    const int paid = stars();
    store.setString(std::string(C::dailyRewardSAveMilliSecondPref), "garbled");
    // With a readable start, 30 hours later would be day 1 and a new egg. The garbled one makes
    // now the start, so it is day 0 again, whose claimed flag still holds.
    hoursLater(30);
    eng::test::LogCapture log;
    visit();
    EXPECT_EQ(log.count("the daily reward's start 'garbled' is unreadable"), 1);
    EXPECT_EQ(store.getString(std::string(C::dailyRewardSAveMilliSecondPref)), std::to_string(now));
    EXPECT_EQ(daily->currentDay, 0);
    EXPECT_FALSE(iconShown()) << "day 0 was claimed already";
    EXPECT_EQ(stars(), paid);
}

TEST_F(DailyRewardDaysTest, EggsOfEarlierDaysThatWereOpenedShowOpened) {
    visit();
    // The visit above fixes the start at kStart. Days 0 and 2 are then marked as opened by hand,
    // and day 1 is left out as the missed one.
    for (int day : {0, 2}) store.setInt(C::dailyKey(C::dailyRewardHasGiven, day), 1);
    now = kStart + 3 * 24 * kHour;
    visit();
    // The breakEgg lists count from one and the days from zero, so breakEgg2 belongs to day 1 and
    // breakEgg4 to day 3. The front frame is the egg without a crack.
    auto look = [&](int day) { return egg(day).getComponent<eng::Image>()->sprite; };
    EXPECT_EQ(look(0), daily->lastEggFrames[0]);
    EXPECT_EQ(look(1), daily->breakEgg2.front()) << "missed: still closed";
    EXPECT_EQ(look(2), daily->lastEggFrames[2]);
    EXPECT_EQ(look(3), daily->breakEgg4.front()) << "today's egg is still to open";
}

TEST_F(DailyRewardDaysTest, TheIconCallsForAttentionEveryTwentyToTwentyNineSeconds) {
    visit();
    eng::Animation& attention = *daily->dailyRewardIconAnim;
    EXPECT_TRUE(attention.isPlaying());
    // Record when it starts again, three times over.
    std::vector<float> restarts;
    bool was = true;
    // Three gaps of at most 29 s make 87 s, so 95 s at 60 frames a second is enough. The limit
    // ends the loop if the icon stops calling.
    for (int frame = 1; frame <= 60 * 95 && restarts.size() < 3; ++frame) {
        frames(1);
        // Only the change from still to playing counts as a restart. The animation already plays
        // after the visit, which is why was begins as true.
        if (attention.isPlaying() && !was) restarts.push_back(float(frame) / 60.0f);
        was = attention.isPlaying();
    }
    ASSERT_EQ(restarts.size(), 3u);
    float previous = 0.0f;
    for (float at : restarts) {
        // A restart is noticed on a whole frame, about 0.017 s, so the bounds of 20 and 29 s get
        // 0.02 s of slack. The first gap is measured from the end of the visit.
        EXPECT_GE(at - previous, 19.98f);
        EXPECT_LE(at - previous, 29.02f);
        previous = at;
    }
}

}  // namespace
}  // namespace game
