#pragma once
// Makes a folder and every folder in it read-only while it lives, as `chmod a-w` on each does for
// a player who is not root: nothing can be made, renamed or removed in them, while the files
// already there can still be written. Root ignores permission bits, so this sets the file
// system's immutable flag on the folders instead. Linux only; ok() is false where the file system
// has no such flag (a tmpfs, an overlay), and the folders are then left as they were.
#ifdef __linux__

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace eng::test {

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) {
        std::error_code error;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            if (entry.is_directory()) paths.push_back(entry.path());
        paths.push_back(folder);  // the folder last, once nothing more is made in it
        ok_ = !error;
        for (const auto& path : paths) {
            if (!ok_ || !setImmutable(path, true)) {
                ok_ = false;
                break;
            }
            flagged_.push_back(path);
        }
        if (!ok_) end();
    }
    /// Whether folders under parent can be made read-only this way.
    static bool possibleIn(const std::filesystem::path& parent) {
        const std::filesystem::path probe =
            parent / ("read-only-probe-" + std::to_string(::getpid()));
        std::error_code error;
        std::filesystem::create_directories(probe, error);
        const bool possible = ReadOnlyFolder(probe).ok();
        std::filesystem::remove_all(probe, error);
        return possible;
    }
    ~ReadOnlyFolder() { end(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ok() const { return ok_; }
    /// Makes the folders writable again.
    void end() {
        for (auto it = flagged_.rbegin(); it != flagged_.rend(); ++it) setImmutable(*it, false);
        flagged_.clear();
    }

  private:
    static bool setImmutable(const std::filesystem::path& path, bool on) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::vector<std::filesystem::path> flagged_;
    bool ok_ = false;
};

}  // namespace eng::test

#endif
