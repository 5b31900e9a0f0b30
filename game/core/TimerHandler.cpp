/*
 * Turns moments into one 64-bit millisecond count, so that saving, loading and comparing them is
 * plain integer work. A caller saves the present under a key, later reads the text back with that
 * key and hands it to GetCurrentDay, which parses it and subtracts it from present(). Saving and
 * counting both read the clock through present(), so a replaced clock affects them alike.
 */
#include "game/core/TimerHandler.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

void TimerHandler::awake() {
    // The same counter may wake again; only a different one gives way, and it returns before
    // touching instance.
    if (instance && instance.get() != this) {
        // Each scene that makes a counter would otherwise add one more to the kept objects.
        eng::GameObject::destroy(this);
        return;
    }
    instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
}

std::int64_t TimerHandler::milliSecondsSinceYearOne(int year, unsigned month, unsigned day,
                                                    int hour, int minute, int second,
                                                    int milliSecond) {
    using namespace std::chrono;
    const sys_days yearOne = std::chrono::year{1} / January / 1;
    const sys_days date =
        std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
    const std::int64_t days = (date - yearOne).count();
    // The day count is 64-bit, so the whole product is too. 2 January of year 1 at 00:00:01.005
    // gives 1 day, then 86,401 seconds, then 86,401,005.
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + milliSecond;
}

std::int64_t TimerHandler::localClockMilliSeconds() {
    using namespace std::chrono;
    const auto nowPoint = system_clock::now();
    // Rounding down, even before 1970, keeps the remainder within 0 to 999 ms.
    const auto wholeSeconds = floor<seconds>(nowPoint);
    const int milli = int(duration_cast<milliseconds>(nowPoint - wholeSeconds).count());
    const std::time_t t = system_clock::to_time_t(wholeSeconds);
    const std::tm* local = std::localtime(&t);
    if (!local) {
        // Without the local zone, universal time still counts whole days correctly.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "the local time is unknown; using UTC");
        local = std::gmtime(&t);
        if (!local) return 0;
    }
    return milliSecondsSinceYearOne(local->tm_year + 1900, unsigned(local->tm_mon + 1),
                                    unsigned(local->tm_mday), local->tm_hour, local->tm_min,
                                    local->tm_sec, milli);
}

std::optional<std::int64_t> TimerHandler::parseMilliSeconds(const std::string& text) {
    static const std::int64_t kEndOfYear9999 = milliSecondsSinceYearOne(10000, 1, 1, 0, 0, 0, 0);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12ab" stops early, and a value beyond 64 bits reports
    // an error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (value < 0 || value >= kEndOfYear9999) return std::nullopt;
    return value;
}

std::int64_t TimerHandler::present() const {
    // An empty function falls back to the device clock, since calling it would throw.
    return now ? now() : localClockMilliSeconds();
}

std::string TimerHandler::getCurrentMiliSeconds() const {
    return std::to_string(present());
}

std::string TimerHandler::getSavedMilliSeconds(const std::string& makerSavedMiliSeconds) const {
    return eng::PreferenceStore::current().getString(makerSavedMiliSeconds, "");
}

void TimerHandler::saveCurrentMilliSeconds(const std::string& makerSavedMiliSeconds) const {
    eng::PreferenceStore::current().setString(makerSavedMiliSeconds, getCurrentMiliSeconds());
}

int TimerHandler::GetCurrentDay(const std::string& savedMiliSeconds_Arg) const {
    std::optional<std::int64_t> saved = parseMilliSeconds(savedMiliSeconds_Arg);
    if (!saved) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s' is not a stored moment",
                     savedMiliSeconds_Arg.c_str());
        return -1;
    }
    // 36 hours give 1.5 and so day 1. One hour before the saved moment gives about -0.04, which
    // floor takes to -1 where a plain cast would give 0.
    const float days = float(present() - *saved) / float(kMilliSecondsPerDay);
    return int(std::floor(days));
}

}  // namespace game
