#pragma once
// The day counter of the daily reward. Moments are milliseconds since the start of year 1 on the
// device's local clock, kept in the preference store as decimal text; a day is a whole 24-hour
// period since a stored moment.
//
// One counter lives for the whole run. The first one to wake becomes `instance` and is kept across
// scene loads; a counter that wakes while another is alive removes itself.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TimerHandler : public eng::Component {
  public:
    /// The counter of the running game; empty before the first one wakes.
    static inline eng::Ref<TimerHandler> instance;

    static constexpr std::int64_t kMilliSecondsPerDay = 86'400'000;

    /// Where the present moment comes from: milliseconds since the start of year 1 on the local
    /// clock. The game reads the device's clock; tests put their own clock here.
    std::function<std::int64_t()> now = localClockMilliSeconds;

    void awake() override;

    /// The present moment in decimal.
    std::string getCurrentMiliSeconds() const;
    /// The text stored under that key; empty when there is none.
    std::string getSavedMilliSeconds(const std::string& makerSavedMiliSeconds) const;
    /// Stores the present moment, in decimal, under that key.
    void saveCurrentMilliSeconds(const std::string& makerSavedMiliSeconds) const;
    /// Whole days from a stored moment (decimal text) to now: the difference divided by a day in
    /// single precision, rounded down. Negative when the clock now reads earlier than the moment,
    /// and -1 (with a log line) when the text is not a moment; neither is a day with an egg.
    int GetCurrentDay(const std::string& savedMiliSeconds_Arg) const;

    /// The device's local clock, read through the standard library.
    static std::int64_t localClockMilliSeconds();
    /// A local date and time as milliseconds since the start of year 1 (month and day count
    /// from 1; the calendar is the Gregorian one, carried back to year 1).
    static std::int64_t milliSecondsSinceYearOne(int year, unsigned month, unsigned day, int hour,
                                                 int minute, int second, int milliSecond);
    /// The moment a stored text holds, or nothing when it is not the decimal text of a moment
    /// between the start of year 1 and the end of year 9999.
    static std::optional<std::int64_t> parseMilliSeconds(const std::string& text);

  private:
    std::int64_t present() const;
};

}  // namespace game
