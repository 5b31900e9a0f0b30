/*
 * Turns the program's arguments into launch options and checks each value as it is read, so a bad
 * one stops the start with a message. parseCommandLine walks the arguments once, and the first
 * problem ends the walk. The number readers accept a text only if it is used up to its last
 * character. switchedOn lets an environment variable stand in for a flag that was not given.
 */
#include "engine/app/CommandLine.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

// strtod stops at the first character it cannot use, so the end must be the terminator: "5s"
// fails. Infinity and NaN are refused as well. out is written even on failure.
bool parseDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// from_chars takes no leading spaces or plus sign, no minus for unsigned types, and reports a
// number too large for T; "12x" fails because reading stops before the end.
template <class T>
bool parseInteger(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first x, so "1280x720x2" fails on its second half. Sizes under 320x240 are
// refused, while a side that is too long is only cut to the largest allowed, with a warning.
bool parseWindowSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (!parseInteger(text.substr(0, x), w) || !parseInteger(text.substr(x + 1), h) || w < 320 ||
        h < 240)
        return false;
    if (w > kLargestWindowSide || h > kLargestWindowSide) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "a %dx%d window is larger than a renderer can hold; opening %dx%d", w, h,
                    std::min(w, kLargestWindowSide), std::min(h, kLargestWindowSide));
        w = std::min(w, kLargestWindowSide);
        h = std::min(h, kLargestWindowSide);
    }
    return true;
}

}  // namespace

std::string usageLine(const std::string& program) {
    return "usage: " + program +
           " [--data-dir DIR] [--assets DIR] [--headless] [--scene NAME] [--seconds S] "
           "[--screenshot FILE]"
           " [--seed N] [--offline] [--window WxH] [--replay FILE] [--echo-stores]"
           " [--frame-times] [--sound-log]";
}

// A repeated flag overrides the earlier one. --help does not end the walk, so an unknown flag
// after it still gives an error.
CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    CommandLineResult result;
    LaunchOptions& o = result.options;
    auto fail = [&](std::string why) {
        result.ok = false;
        result.error = std::move(why);
        return result;
    };
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // A new flag with a value must be named here as well as below; otherwise its branch sees
        // an empty value and the value itself is read as the next flag.
        bool takesValue = flag == "--data-dir" || flag == "--assets" || flag == "--scene" ||
                          flag == "--seconds" || flag == "--screenshot" || flag == "--seed" ||
                          flag == "--window" || flag == "--replay";
        std::string value;
        if (takesValue) {
            if (i + 1 >= argc) return fail(flag + " needs a value");
            // The next argument is taken whatever it looks like: "--scene --headless" asks for a
            // scene called "--headless".
            value = argv[++i];
        }
        if (flag == "--help" || flag == "-h") {
            result.helpAsked = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--echo-stores") {
            o.echoStores = true;
        } else if (flag == "--frame-times") {
            o.frameTimes = true;
        } else if (flag == "--sound-log") {
            o.soundLog = true;
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--data-dir") {
            std::error_code ignored;
            if (value.empty()) return fail("--data-dir needs a folder");
            // A folder that does not exist yet is accepted, unlike for --assets, which must name
            // an existing one.
            if (std::filesystem::exists(value, ignored) &&
                !std::filesystem::is_directory(value, ignored))
                return fail("--data-dir names a file, not a folder: '" + value + "'");
            o.dataDir = value;
        } else if (flag == "--assets") {
            std::error_code ignored;
            if (!std::filesystem::is_directory(value, ignored))
                return fail("--assets names no folder: '" + value + "'");
            o.assetsDir = value;
        } else if (flag == "--scene") {
            if (value.empty()) return fail("--scene needs a scene name");
            o.scene = value;
        } else if (flag == "--seconds") {
            double s = 0.0;
            if (!parseDouble(value, s) || s < 0.0) return fail("--seconds takes seconds >= 0");
            o.seconds = s;
        } else if (flag == "--screenshot") {
            if (value.empty()) return fail("--screenshot needs a file");
            o.screenshotPath = value;
        } else if (flag == "--seed") {
            uint64_t seed = 0;
            if (!parseInteger(value, seed)) return fail("--seed takes a whole number");
            o.seed = seed;
        } else if (flag == "--replay") {
            if (value.empty()) return fail("--replay needs a file");
            o.replayPath = value;
        } else if (flag == "--window") {
            if (!parseWindowSize(value, o.windowWidth, o.windowHeight))
                return fail("--window takes WIDTHxHEIGHT, e.g. 1280x720");
        } else {
            return fail("unknown flag " + flag);
        }
    }
    result.ok = true;
    return result;
}

// For a game called pony and the suffix SOUND_LOG the variable is PONY_SOUND_LOG, and only the
// exact value "1" switches it on. The cast is needed because toupper is undefined for negative
// char values.
bool switchedOn(bool flag, const std::string& gameName, const std::string& suffix) {
    if (flag) return true;
    std::string variable;
    for (char c : gameName) variable += char(std::toupper(static_cast<unsigned char>(c)));
    variable += "_" + suffix;
    const char* value = SDL_getenv(variable.c_str());
    return value && std::string(value) == "1";
}

}  // namespace eng
