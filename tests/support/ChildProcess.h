#pragma once
// A program run as a child for crash tests: its standard output read through a pipe, its
// standard error into a file, and a SIGKILL whenever the test wants. Linux only.
#ifdef __linux__

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::test {

class ChildProcess {
  public:
    static constexpr int kSilenceTimeoutMs = 20000;
    static constexpr long kMostFileChecks = 20'000'000;

    /// Starts argv[0] with the arguments; its stderr goes to errorLog.
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& errorLog) {
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const std::string logPath = errorLog.string();
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, STDERR_FILENO);
            execv(args[0], args.data());
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0 && fd_ >= 0; }
    /// Reads at most `bytes` more of its output; false at its end or after timeoutMs of silence.
    bool read(size_t bytes, int timeoutMs = kSilenceTimeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, std::min(bytes, sizeof buffer));
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }
    /// Waits, checking again and again, until the child has made `file`; false if it never does.
    bool waitForFile(const std::filesystem::path& file) const {
        for (long i = 0; i < kMostFileChecks; ++i)
            if (std::filesystem::exists(file)) return true;
        return false;
    }
    /// Polls the pipe without waiting, `count` times: a short pause measured in calls.
    void pause(int count) const {
        pollfd p{fd_, POLLIN, 0};
        for (int i = 0; i < count; ++i) poll(&p, 1, 0);
    }
    /// Kills it and reads whatever it had printed before dying; false if it had already ended.
    bool kill() {
        const bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        while (read(SIZE_MAX)) {
        }
        return running && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    const std::string& output() const { return output_; }

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string output_;
};

}  // namespace eng::test

#endif
