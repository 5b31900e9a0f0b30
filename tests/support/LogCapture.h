#pragma once
// Collects what the game logs while it lives, so tests can check that a fault was reported.
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng::test {

class LogCapture {
  public:
    LogCapture() {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(&LogCapture::record, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(previous_, previousData_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines contain text.
    int count(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }
    /// Every line, one per row.
    std::string all() const {
        std::string joined;
        for (const std::string& line : lines) joined += line + "\n";
        return joined;
    }
    std::vector<std::string> lines;

  private:
    static void record(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogCapture*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

}  // namespace eng::test
