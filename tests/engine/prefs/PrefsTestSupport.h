#pragma once
// A scratch data folder per test, and a record of what the store logs.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace eng::test {

namespace fs = std::filesystem;

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vm-prefs-") + (info ? info->name() : "run") + "-" +
                           std::to_string(getpid());
        std::replace(name.begin(), name.end(), '/', '-');
        path_ = fs::temp_directory_path() / name;
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Collects SDL log lines while it lives, instead of printing them.
class LogCapture {
  public:
    LogCapture() {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(&LogCapture::record, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(previous_, previousData_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    /// How many lines contain `text`.
    size_t count(const std::string& text) const {
        return std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    std::string all() const {
        std::string joined;
        for (const std::string& line : lines_) joined += line + "\n";
        return joined;
    }

  private:
    static void record(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogCapture*>(self)->lines_.emplace_back(message);
    }
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace eng::test
