#include "game/core/AnalyticsService.h"

#include <SDL.h>

#include <algorithm>

namespace game {
namespace {
constexpr const char* kLogName = "events.log";

// A line break inside an event would make it look like two events in the file.
std::string asOneLine(const std::string& text) {
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    line += '\n';
    return line;
}
}  // namespace

AnalyticsService& AnalyticsService::get() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::setDataDir(std::string dir) {
    dataDir_ = std::move(dir);
    failureReported_ = false;
    writePending();
}

void AnalyticsService::start() {
    if (started_) return;
    started_ = true;
    writePending();
}

void AnalyticsService::sendDesignEvent(std::string_view text) {
    events_.emplace_back(text);
    writePending();
}

std::string AnalyticsService::logPath() const {
    if (dataDir_.empty()) return {};
    bool separated = dataDir_.back() == '/' || dataDir_.back() == '\\';
    return dataDir_ + (separated ? "" : "/") + kLogName;
}

void AnalyticsService::writePending() {
    if (!started_ || dataDir_.empty()) return;
    while (written_ < events_.size()) {
        std::string line = asOneLine(events_[written_++]);
        // Opened and closed per line: SDL_RWops cannot flush, and closing is what puts the line in
        // the file before a crash or a kill. Events come a few a minute, so the cost is nothing.
        SDL_RWops* file = SDL_RWFromFile(logPath().c_str(), "ab");
        bool ok = file && SDL_RWwrite(file, line.data(), 1, line.size()) == line.size();
        if (file && SDL_RWclose(file) != 0) ok = false;
        if (ok || failureReported_) continue;
        failureReported_ = true;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "analytics: cannot write %s (%s); events are kept in memory only",
                    logPath().c_str(), SDL_GetError());
    }
}

void AnalyticsService::resetForTests() {
    *this = AnalyticsService();
}

}  // namespace game
